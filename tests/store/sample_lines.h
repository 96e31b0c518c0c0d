/*
 * Draws random lines from a seeded engine and renders lines as text, so that a test can compare
 * what two lines show instead of how their runs are stored. LineDice::Line makes the text first
 * and then, for one line in three, lets Format add attributes, since runs need columns to stand
 * on. Describe asks FormatAt for the format in force at each column, and PrintTo makes a single
 * run readable in a failure message. All draws share one engine, so an added or dropped draw
 * changes the values that follow.
 */
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <ostream>
#include <random>
#include <string>

#include "store/lines/attribute_runs.h"

// Lines for the tests of the line store and its codec.

inline std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

inline void PrintTo(const AttributeRun& run, std::ostream* out) {
    *out << fmt::format("{{{} {} {}}}", run.column, static_cast<int>(run.code), run.value);
}

// All that a line shows, whatever the order of its runs.
inline std::string Describe(const LineView& line) {
    const ParagraphFormat& format = line.format;
    // Only two of the flag bits are printed, so lines that differ in other flags get the same
    // description.
    std::string text = fmt::format("'{}' [{}] {} {} {} {} {} {}", line.text, line.bookmark, int(format.alignment),
                                   int(format.spacing), format.leftIndent, format.firstIndent, format.rightIndent,
                                   format.flags & (kHardPageBreak | kSoftWrap));
    for (const TabStop& tab : line.tabs) text += fmt::format(" T{}/{}", tab.position, int(tab.type));
    std::string last;
    // An empty line still gets one turn, at column 0, so that its attributes are described too.
    for (int column = 0; column < std::max(line.Length(), 1); ++column) {
        const ParagraphFormat here = FormatAt(line, column);
        std::string attributes;
        for (const RunCode code : kAttributeCodes) attributes += fmt::format("{},", here.*AttributeField(code));
        // A column is written only where its attributes differ from those before it: bold from
        // column 2 of "aab" gives entries at 0 and 2. A run that changes nothing leaves no trace.
        if (attributes != last) text += fmt::format(" @{}:{}", column, last = attributes);
    }
    for (const AttributeRun& run : line.runs)
        if (IsItem(run.code)) text += fmt::format(" item{}@{}", int(run.code), run.column);
    return text;
}

class LineDice {
  public:
    explicit LineDice(unsigned seed) : engine_(seed) {}

    // The result lies in 0 to limit - 1. The limit is the divisor, so it must be above zero.
    int Below(int limit) { return static_cast<int>(engine_() % limit); }
    bool OneIn(int n) { return Below(n) == 0; }

    WorkingLine Line(const ParagraphFormat& plain) {
        WorkingLine line{.format = plain};
        // A quarter of the lines are empty, a sixth of the rest have the greatest length, and the
        // others have 0 to 89 characters.
        const int length = OneIn(4) ? 0 : OneIn(6) ? kMaxLineLength : Below(90);
        while (line.Length() < length) line.text.append(OneIn(12) ? Below(40) : 1, OneIn(4) ? ' ' : 'a' + Below(26));
        // One append can add up to 39 characters and overshoot: 85 characters and 39 more make
        // 124, cut here to a drawn length of 89.
        line.text.resize(length);
        if (OneIn(3)) Format(line);
        return line;
    }

    void Format(WorkingLine& line) {
        line.format.alignment = static_cast<Alignment>(2 + Below(3));
        line.format.spacing = static_cast<LineSpacing>(2 + Below(3));
        line.format.leftIndent = Byte(3), line.format.firstIndent = Byte(3), line.format.rightIndent = 95 + Byte(2);
        line.format.flags = Byte(8);
        line.tabs.assign(Below(3), {Byte(90), TabType::kDecimal});
        line.bookmark = OneIn(8) ? "mark  here" : "";
        line.format.bold = Byte(2), line.format.font = Byte(3);
        // An empty text has no column to draw, and Byte(0) would divide by zero.
        for (int count = line.text.empty() ? 0 : Below(12); count > 0 && line.runs.size() < 40; --count) {
            const uint8_t column = Byte(line.Length());
            const RunCode code = kAttributeCodes[Below(kAttributeCodes.size())];
            if (code == RunCode::kLink) {
                // A drawn link is turned into a tab, so the character under it must become one as
                // well.
                line.text[column] = '\t';
                AddItemRuns(line, column, RunCode::kTab, kTabItemValue);
            } else {
                line.runs.push_back({column, code, code == RunCode::kSize ? uint8_t(8 + Below(9)) : Value(code)});
            }
        }
        // Runs were added at random columns, in no order and perhaps twice at one place, so this
        // comes last.
        NormalizeRuns(line);
    }

  private:
    uint8_t Byte(int limit) { return static_cast<uint8_t>(Below(limit)); }
    // Depends on the order of RunCode: codes from kBold to kStrikeout get 0 or 1, others 0 to 2.
    uint8_t Value(RunCode code) { return Byte(code >= RunCode::kBold && code <= RunCode::kStrikeout ? 2 : 3); }

    std::mt19937 engine_;
};
