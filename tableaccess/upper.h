#pragma once
// UPPER of the run time: ASCII letters only, as the table names and aliases are spelled.
#include <string>

namespace tableaccess {

inline std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace tableaccess
