#!/usr/bin/env bash
# The program folder as `make install` lays it out, in a temporary folder removed afterwards.
#   install_test.sh <part> <cmake> <build dir> <tintara_make_table> <version> <source dir>
# Parts:
#   ReinstallKeepsTheProjects        installs, lets RGB start on its table headless, installs again:
#                                    the table, its index and RGB.bmp stay byte for byte as they
#                                    were, and the programs and pictures are brought up to date
#   OptionsAndNoDisplayNeedNoWindow  --help, --version and a start without a display
#   RefusesAFolderInsideTheBuild     no program folder inside the build tree, where a clean goes
#   CleanKeepsATableLeftInTheBuild   make clean removes build folders, but not one holding projects
set -u
part=$1 cmake=$2 build=$3 make_table=$4 version=$5 source=$6

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintara-install-XXXXXX")
started=
cleanup() {
  if [ -n "$started" ]; then kill "$started" 2>/dev/null; wait "$started" 2>/dev/null; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# A folder name that a shell or a desktop would take apart if it were not quoted.
home="$scratch/Tintara \"home\" \$HOME 100%"
# Nothing of the test reaches the real user's folders.
export HOME="$scratch/user"
unset XDG_DATA_HOME
export TINTARA_APPLICATIONS="$scratch/applications"
# The programs must find no display unless a step gives them one.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

lay_out() {
  "$cmake" --install "$build" --prefix "$1" >"$scratch/install.log" 2>&1
}

# The lines of a file one by one, for exact comparison.
expect_line() {
  grep -qxF -- "$2" "$1" || fail "$1 has no line: $2"
}

reinstall_keeps_the_projects() {
  lay_out "$home" || { cat "$scratch/install.log"; fail "first install"; return; }
  for program in RGB FOLDER; do
    [ -x "$home/$program" ] || fail "$program is not installed as a program"
  done
  diff -r "$build/resources/SYSTEM" "$home/SYSTEM" >/dev/null || fail "SYSTEM/ differs from the build's pictures"
  [ -f "$home/tintara.png" ] || fail "no icon file"
  [ ! -e "$home/PROJECT.DBF" ] || fail "the install made a table"

  # Each entry starts its program in the folder, whatever the folder's name holds.
  local entry
  for program in RGB FOLDER; do
    entry="$TINTARA_APPLICATIONS/tintara-${program,,}.desktop"
    [ -f "$entry" ] || { fail "no desktop entry $entry"; continue; }
    expect_line "$entry" 'Exec="'"$scratch"'/Tintara \\"home\\" \\$HOME 100%%/'"$program"'"'
    expect_line "$entry" "TryExec=$home/$program"
    expect_line "$entry" "Icon=$home/tintara.png"
    expect_line "$entry" "Type=Application"
  done

  # The table as the workbench's first start creates it, then RGB started on it headless: it
  # builds the index tag at its start.
  "$make_table" "$home/" >"$scratch/make_table.log" || { cat "$scratch/make_table.log"; fail "no table made"; return; }
  expect_line "$scratch/make_table.log" "New DBF created ! ( 66 Fields ) | New Structure"
  [ ! -e "$home/PROJECT.CDX" ] || { fail "an index before RGB started"; return; }
  env -C / QT_QPA_PLATFORM=offscreen "$home/RGB" >"$scratch/rgb.log" 2>&1 &
  started=$!
  local waited=0
  while [ ! -s "$home/PROJECT.CDX" ] && [ $waited -lt 100 ] && kill -0 "$started" 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
  done
  [ -s "$home/PROJECT.CDX" ] || fail "RGB built no index in the program folder"
  kill -0 "$started" 2>/dev/null || { cat "$scratch/rgb.log"; fail "RGB ended at its start"; }
  kill "$started" 2>/dev/null
  wait "$started" 2>/dev/null
  started=
  # What a bar click leaves: the workbench's own snapshot.
  printf 'BM written by the workbench' >"$home/SYSTEM/RGB.bmp"

  local kept="$scratch/kept"
  mkdir -p "$kept"
  local users=(PROJECT.DBF PROJECT.CDX SYSTEM/RGB.bmp)
  for f in "${users[@]}"; do cp -p "$home/$f" "$kept/${f//\//_}"; done
  local times
  times=$(cd "$home" && stat -c '%n %Y %s' "${users[@]}")

  # A newer build: the programs and pictures in the folder are out of date.
  touch -d 2001-01-01 "$home/RGB" "$home/FOLDER"
  printf 'not a picture' >"$home/SYSTEM/Marble.bmp"
  lay_out "$home" || { cat "$scratch/install.log"; fail "second install"; return; }

  for f in "${users[@]}"; do
    cmp -s "$kept/${f//\//_}" "$home/$f" || fail "$f changed in the second install"
  done
  [ "$(cd "$home" && stat -c '%n %Y %s' "${users[@]}")" = "$times" ] || fail "the second install touched the users' files"
  cmp -s "$build/resources/SYSTEM/Marble.bmp" "$home/SYSTEM/Marble.bmp" || fail "Marble.bmp was not brought up to date"
  for program in RGB FOLDER; do
    [ -n "$(find "$home/$program" -newermt 2001-01-02)" ] || fail "$program was not brought up to date"
  done
  if grep -qiE 'PROJECT\.(DBF|CDX)|RGB\.bmp' "$build/install_manifest.txt"; then
    fail "the install manifest names a file of the users"
  fi
}

# The exit status, then what the program printed on stdout and on stderr.
run() {
  "$@" >"$scratch/out" 2>"$scratch/err"
  echo $? >"$scratch/status"
}
expect_run() {  # <status> <lines on stderr> [<lines on stdout>]
  [ "$(cat "$scratch/status")" = "$1" ] || fail "status $(cat "$scratch/status"), not $1: $(cat "$scratch/err")"
  [ "$(wc -l <"$scratch/err")" = "$2" ] || fail "stderr has $(wc -l <"$scratch/err") lines, not $2: $(cat "$scratch/err")"
  [ -z "${3:-}" ] || [ "$(wc -l <"$scratch/out")" = "$3" ] || fail "stdout has $(wc -l <"$scratch/out") lines, not $3"
}

options_and_no_display_need_no_window() {
  lay_out "$home" || { cat "$scratch/install.log"; fail "install"; return; }
  # A display number no server listens on.
  local absent=:32731
  [ ! -e /tmp/.X11-unix/X32731 ] || absent=:32729
  for program in RGB FOLDER; do
    # Answered without a display, so without a window.
    run "$home/$program" --help
    expect_run 0 0
    expect_line "$scratch/out" "Usage: $program [--help | --version]"
    expect_line "$scratch/out" "Program folder: $home/"
    grep -qF "Projects:       $home/PROJECT.DBF" "$scratch/out" || fail "$program --help names no table"
    run "$home/$program" --version
    expect_run 0 0 1
    expect_line "$scratch/out" "$program (Tintara) $version"

    run "$home/$program"
    expect_run 1 1 0
    expect_line "$scratch/err" "$program: no display to show its windows on (DISPLAY is not set);\
 start it in a desktop session or under xvfb-run"
    run env DISPLAY=$absent "$home/$program"
    expect_run 1 1 0
    expect_line "$scratch/err" "$program: cannot open the display $absent to show its windows on"
  done
  [ ! -e "$home/PROJECT.DBF" ] || fail "a start without a window made a table"
}

refuses_a_folder_inside_the_build() {
  local inside="$build/tintara-install-test-folder"
  rm -rf "$inside"
  if lay_out "$inside"; then fail "installed inside the build tree"; fi
  grep -q "inside" "$scratch/install.log" || fail "the refusal does not say why: $(cat "$scratch/install.log")"
  [ ! -e "$inside/RGB" ] || fail "a program was installed inside the build tree"
  rm -rf "$inside"
}

clean_keeps_a_table_left_in_the_build() {
  # Build folders of their own: the real build stays.
  local builds="$scratch/builds"
  mkdir -p "$builds/plain/bin" "$builds/fuzz" "$builds/kept/bin"
  make -s -C "$source" clean BUILD="$builds/plain" FUZZ_BUILD="$builds/fuzz" >/dev/null 2>&1 ||
    fail "make clean failed on build folders without projects"
  [ ! -e "$builds/plain" ] && [ ! -e "$builds/fuzz" ] || fail "make clean left the build folders"

  printf 'a table' >"$builds/kept/bin/project.dbf"
  if make -s -C "$source" clean BUILD="$builds/kept" FUZZ_BUILD="$builds/fuzz" >/dev/null 2>"$scratch/err"; then
    fail "make clean removed a build folder holding projects"
  fi
  [ "$(cat "$builds/kept/bin/project.dbf" 2>/dev/null)" = "a table" ] || fail "the table in the build is gone"
  grep -qF "$builds/kept/bin/project.dbf" "$scratch/err" || fail "make clean does not say which table it kept"
}

case $part in
  ReinstallKeepsTheProjects) reinstall_keeps_the_projects ;;
  OptionsAndNoDisplayNeedNoWindow) options_and_no_display_need_no_window ;;
  RefusesAFolderInsideTheBuild) refuses_a_folder_inside_the_build ;;
  CleanKeepsATableLeftInTheBuild) clean_keeps_a_table_left_in_the_build ;;
  *) fail "no part $part" ;;
esac
exit $failed
