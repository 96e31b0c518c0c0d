#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small operations on Windows-1252 text. None depends on the C library's locale.

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// These know the accented letters.
bool IsLetter(char c);
char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool Contains(std::string_view text, char c) { return text.find(c) != text.npos; }

// Without the blanks and tabs at the ends.
std::string_view Trim(std::string_view text);
std::string_view TrimRight(std::string_view text);

// Always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The number that the text begins with, after blanks and a sign; 0 when there is none. Too large a one saturates.
int LeadingInt(std::string_view text);

// value * numerator / denominator, rounded half away from zero; 0 for a zero denominator.
int MulDiv(int value, int numerator, int denominator);
