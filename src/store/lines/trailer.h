#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines/working_line.h"

// A record's attribute trailer, behind its length prefix, is a sequence of groups: one for each position at which
// something changes. This is their layout and nothing more; line_codec.h gives them their meaning.

enum StyleBit : uint8_t {
    kStyleBold = 0x01,
    kStyleItalic = 0x02,
    kStyleUnderline = 0x04,
    kStyleStrikeout = 0x08,
    kStyleSubscript = 0x10,
    kStyleSuperscript = 0x20,
    kStyleNone = 0x40,  // stands for no bits at all
};

using AddressTable = std::vector<uint32_t>;

// A line's first group, when it lies at column 0, sets the state that the line starts in; the others become runs.
struct TrailerGroup {
    using Byte = std::optional<uint8_t>;
    using Text = std::optional<std::string>;  // record text

    int line = 0;  // within the record
    int column = 0;

    Byte style;
    Byte font;  // an index into the file's font table
    Byte size, color, background;
    Byte tab, picture, object;     // an item: for the last two, an index into their address table
    std::optional<uint32_t> link;  // the address of the record of a link that starts here
    bool linkEnds = false;

    // At the start of a line only.
    Byte leftIndent, rightIndent, firstIndent;
    Byte layout;  // the alignment in the low half and the spacing in the high half; 0 leaves either as it is
    Byte flags;
    std::optional<std::vector<TabStop>> tabs;
    Text bookmark;

    // At the start of a document only.
    Byte leftMargin, rightMargin, topMargin, bottomMargin, landscape;
    std::optional<AddressTable> pictures, objects;
    Text pageHeader, pageFooter;

    bool operator==(const TrailerGroup&) const = default;
    bool IsEmpty() const { return *this == TrailerGroup{line, column}; }
};

// Appends the groups of a trailer. False when it is damaged; the groups before the damage have then been appended.
bool ParseTrailerGroups(std::string_view bytes, std::vector<TrailerGroup>& groups);

// The groups are in the order of their lines and columns.
std::string FormatTrailerGroups(std::span<const TrailerGroup> groups);

// Lets `edit` change each group of a trailer. False, and nothing changed, when the trailer is damaged.
bool EditTrailerGroups(std::string& bytes, const std::function<void(TrailerGroup&)>& edit);

// ---- A record as lines: the form in which stored text is copied, split and packed without being decoded

constexpr int kMaxRecordLines = 254;

struct RecordLine {
    std::string text;                  // record text, without its line end
    std::vector<TrailerGroup> groups;  // their `line` is 0
    bool operator==(const RecordLine&) const = default;
};

// Appends a record's lines, of which even an empty text has one. False when the trailer is damaged; the text is
// complete all the same.
bool SplitRecordLines(std::string_view text, std::string_view groups, std::vector<RecordLine>& lines);

// A record's text and groups, put together from lines.
struct RecordBuilder {
    std::string text, groups;
    int lineCount = 0;

    // Adds the line unless the record's body, with the text's 0 and the trailer's prefix, would then pass `capacity`
    // bytes or the record holds all the lines that it can.
    bool Add(const RecordLine& line, size_t capacity);
};
