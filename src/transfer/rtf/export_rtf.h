#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/view/selection.h"
#include "store/lines/document_items.h"

// The current document as rich text: a header, any number of ranges, and a closing brace.

// The installed font that each RTF font number stands for. A font that it lacks is written as number 0.
using RtfFontMap = std::vector<int>;

// The fonts that a range uses.
RtfFontMap MarkRangeFonts(const TextSpan& range);

// For an export: the file's default font, the fonts of its stored documents and those of the current one.
RtfFontMap BuildRtfFontTable();

enum class RtfPurpose {
    kCopy,
    kExport,  // the header has the paper and its margins; a range shows progress, and ends early when cancelled
};

std::string WriteRtfHeader(const RtfFontMap& fonts, RtfPurpose purpose);

// No paragraph mark follows the last line.
std::string WriteRtfRange(const RtfFontMap& fonts, const TextSpan& range, RtfPurpose purpose);

// Plain text, such as the string between documents; its line ends become paragraph marks.
std::string WriteRtfText(std::string_view text);

// All three parts, for the clipboard and Undelete.
std::string CopyRangeAsRtf(const TextSpan& range);
std::string CopyObjectAsRtf(const OleObjectRecord& object);
