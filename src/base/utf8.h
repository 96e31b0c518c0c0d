#pragma once

#include <optional>
#include <string>
#include <string_view>

void AppendUtf8(std::string& to, char32_t character);

// Takes one character off the front. Nothing, and nothing is taken, when the bytes do not begin with a well-formed one.
std::optional<char32_t> TakeUtf8(std::string_view& bytes);

// The same for text that is not empty, but a byte that begins no character is taken as Windows-1252.
char32_t TakeUtf8OrByte(std::string_view& bytes);
