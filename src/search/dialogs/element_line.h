#pragma once

#include <string>
#include <string_view>

// The rows of a multiple search request, as the user reads them.
namespace query {

enum class ElementKind { kWord, kField, kFieldPresence, kProximity, kDate, kNumeric, kPrompt };

// A prompt is one only while no operator leads its row.
ElementKind ClassifyElement(std::string_view row);

// {AND} "budget" in 3 words after "annual report"
std::string FormatElementLine(std::string_view row, char fieldCharacter);

}  // namespace query
