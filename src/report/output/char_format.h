#pragma once

#include <cstdint>
#include <string_view>

// The character format of report output.
struct CharFormat {
    uint8_t font = 0;  // index into the installed-font table
    uint8_t size = 0;
    uint8_t color = 0, background = 0;
    bool bold = false, italic = false, underline = false, strikeout = false, script = false;
    bool operator==(const CharFormat&) const = default;
};

inline CharFormat cfCurrent;  // in force; each document starts from cfDefault
inline CharFormat cfDefault;

// Takes the default format afresh from the current file's default font.
void RebuildDefaultFormat();

// Makes the default format current; with `rebuild`, after taking it afresh. Inline, as each document that a search
// tries starts with it.
inline void ResetReportFormat(bool rebuild) {
    if (rebuild) RebuildDefaultFormat();
    cfCurrent = cfDefault;
}

// Applies style letters between blanks: B, I, U, ST, SU, and N for none of them. Others are passed over.
void ParseStyleLetters(std::string_view letters, CharFormat& format);
