#pragma once
// Texts lie in the table file in Windows-1252 and live in the program as UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace dbf {

// nullopt when the text is not valid UTF-8 or holds a character Windows-1252 lacks.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace dbf
