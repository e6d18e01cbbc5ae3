# Steps of `cmake --install` that need the program folder's own path (CMAKE_INSTALL_PREFIX),
# which is known only when the install runs.

# The program folder keeps the users' projects: a folder inside the build or the source tree
# would go with the next `make clean` or `git clean`, so no file is installed there.
function(tintara_check_program_folder build_tree source_tree)
  get_filename_component(folder "${CMAKE_INSTALL_PREFIX}" REALPATH)
  foreach(tree "${build_tree}" "${source_tree}")
    get_filename_component(tree "${tree}" REALPATH)
    cmake_path(IS_PREFIX tree "${folder}" NORMALIZE inside)
    if(inside)
      message(FATAL_ERROR "The program folder ${CMAKE_INSTALL_PREFIX} lies inside ${tree}, which "
                          "a clean (make clean, git clean) would take with its projects: install "
                          "it elsewhere (TINTARA_HOME=/some/folder make install)")
    endif()
  endforeach()
endfunction()

# A value of a desktop entry as its file spells it: backslashes doubled, and no line break,
# which no value can hold.
function(tintara_desktop_string out value)
  if(value MATCHES "[\r\n]")
    message(FATAL_ERROR "A desktop entry cannot name a path with a line break: ${value}")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A path as one argument of an entry's Exec line: quoted, with the characters that are special
# inside the quotes escaped and "%" doubled, so that no path can become another command or a
# field code.
function(tintara_desktop_argument out path)
  string(REPLACE "\\" "\\\\" path "${path}")
  string(REPLACE "\"" "\\\"" path "${path}")
  string(REPLACE "`" "\\`" path "${path}")
  string(REPLACE "$" "\\$" path "${path}")
  string(REPLACE "%" "%%" path "${path}")
  tintara_desktop_string(path "\"${path}\"")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# A desktop entry for each program, made from templates/<program>.desktop.in, in the folder
# where the installing user's desktop finds applications; TINTARA_APPLICATIONS names another
# (/usr/local/share/applications for every user of the machine), and an empty one writes none.
function(tintara_desktop_entries templates icon)
  if(DEFINED ENV{TINTARA_APPLICATIONS})
    set(applications "$ENV{TINTARA_APPLICATIONS}")
  elseif("$ENV{XDG_DATA_HOME}" MATCHES "^/")
    set(applications "$ENV{XDG_DATA_HOME}/applications")
  else()
    set(applications "$ENV{HOME}/.local/share/applications")
  endif()
  if(applications STREQUAL "")
    message(STATUS "No desktop entries (TINTARA_APPLICATIONS is empty)")
    return()
  endif()
  tintara_desktop_string(ICON "${CMAKE_INSTALL_PREFIX}/${icon}")
  foreach(program ${ARGN})
    tintara_desktop_string(TRYEXEC "${CMAKE_INSTALL_PREFIX}/${program}")
    tintara_desktop_argument(EXEC "${CMAKE_INSTALL_PREFIX}/${program}")
    string(TOLOWER "tintara-${program}.desktop" name)
    set(entry "$ENV{DESTDIR}${applications}/${name}")
    message(STATUS "Installing: ${entry}")
    configure_file("${templates}/${program}.desktop.in" "${entry}" @ONLY)
  endforeach()
endfunction()
