#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A line of a document, as plain values.

constexpr int kMaxLineLength = 255;
constexpr int kMaxRuns = 60;
constexpr int kMaxTabStops = 12;
constexpr int kMaxPointSize = 127;

// The character that stands in the text for a picture or an object. A tab item stands on a '\t'.
constexpr char kItemAnchor = 0x1F;

enum class RunCode : uint8_t {
    kFont = 3,  // an index into the table of installed fonts
    kColor = 4,
    kSize = 5,
    kTab = 6,      // the three items; the value of a tab is kTabItemValue,
    kPicture = 7,  // of the others their slot
    kObject = 8,
    kItemEnd = 9,  // follows its item, at the next column: 1 for a tab, 2 a picture, 3 an object
    kBold = 10,
    kItalic = 11,
    kUnderline = 12,
    kStrikeout = 13,
    kScript = 14,
    kLink = 17,  // a slot of the link table; 0 ends the link
    kBackground = 18,
};

constexpr uint8_t kTabItemValue = 1;

// Gives an attribute a value from its column on, or places an item there.
struct AttributeRun {
    uint8_t column = 0;
    RunCode code = RunCode::kFont;
    uint8_t value = 0;
    bool operator==(const AttributeRun&) const = default;
};

enum class TabType : uint8_t { kNone = 0, kLeft = 2, kCenter = 3, kRight = 4, kDecimal = 5 };
enum class Alignment : uint8_t { kLeft = 2, kCenter = 3, kRight = 4 };
enum class LineSpacing : uint8_t { kNone = 0, kSingle = 2, kOneAndAHalf = 3, kDouble = 4 };

enum Script : uint8_t { kNoScript = 0, kSuperscript = 1, kSubscript = 2 };

enum LineFlag : uint8_t {
    kComputedPageBreak = 0x01,  // the line ends its page; never stored
    kHardPageBreak = 0x02,
    kSoftWrap = 0x04,       // the paragraph goes on in the next line
    kFormatsStored = 0x10,  // on the first line of a document that was stored with all its line formats
};

// Positions and indents are in ruler units, sixteenths of an inch.
struct TabStop {
    uint8_t position = 0;
    TabType type = TabType::kNone;
    bool operator==(const TabStop&) const = default;
};

// The character attributes are those in force at the first column. They are all bytes, like a run's value, so that
// AttributeField can name any of them.
struct ParagraphFormat {
    uint8_t font = 0, size = 0, color = 0, background = 0;
    uint8_t bold = 0, italic = 0, underline = 0, strikeout = 0;
    uint8_t script = kNoScript;
    uint8_t link = 0;

    Alignment alignment = Alignment::kLeft;
    LineSpacing spacing = LineSpacing::kSingle;
    uint8_t leftIndent = 0;  // of the paragraph's later lines
    uint8_t firstIndent = 0;
    uint8_t rightIndent = 0;
    uint8_t flags = 0;  // of LineFlag

    bool operator==(const ParagraphFormat&) const = default;
};

// The document that a line of a report or of search results was made from; 0 for an ordinary line.
struct LineSource {
    uint32_t address = 0;
    uint32_t number = 0;
    bool operator==(const LineSource&) const = default;
};

// It may pass the limits above while it is worked on; the line store cuts what is too much when it takes the line.
struct WorkingLine {
    std::string text;
    std::vector<AttributeRun> runs;
    std::vector<TabStop> tabs;
    ParagraphFormat format;
    std::string bookmark;
    int height = 0;  // in pixels, as last measured
    LineSource source;

    int Length() const { return static_cast<int>(text.size()); }
    bool operator==(const WorkingLine&) const = default;
};

// The same without owning anything: what routines that only read a line take.
struct LineView {
    std::string_view text;
    std::span<const AttributeRun> runs;
    std::span<const TabStop> tabs;
    ParagraphFormat format;
    std::string_view bookmark;
    int height = 0;
    LineSource source;

    LineView() = default;
    LineView(const WorkingLine& line)
        : text(line.text),
          runs(line.runs),
          tabs(line.tabs),
          format(line.format),
          bookmark(line.bookmark),
          height(line.height),
          source(line.source) {}

    int Length() const { return static_cast<int>(text.size()); }

    WorkingLine Copy() const {
        return {std::string(text),
                {runs.begin(), runs.end()},
                {tabs.begin(), tabs.end()},
                format,
                std::string(bookmark),
                height,
                source};
    }
};
