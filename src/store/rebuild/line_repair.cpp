/*
 * Trims a document's lines and brings them within the limits for text, fields and runs.
 * FitLinesToLimits wraps long text first, then drops oversized tabs and bookmarks, and last
 * decodes the lines to find those with too many groups. The lines are changed in place, and the
 * result tells whether they were fit from the start.
 */
#include "store/rebuild/line_repair.h"

#include <algorithm>
#include <utility>

#include "store/lines/line_codec.h"
#include "store/lines/record_text.h"

namespace rebuild {
namespace {

// So few groups cannot make more runs than a line can have.
constexpr size_t kHarmlessGroups = 4;

// A line without text still counts if a bookmark, picture or object hangs on it; a group that only
// sets a font does not keep it.
bool HasContent(const RecordLine& line) {
    return !line.text.empty() || std::ranges::any_of(line.groups, [](const TrailerGroup& group) {
        return group.bookmark || group.picture || group.object;
    });
}

// A blank run that has lost its count would take the line end behind it for one, and a count of 1 looks like padding.
bool EndsInBrokenRun(const std::string& text) {
    return text.ends_with(kFillerByte) ||
           (text.ends_with(kBlankRunEscape) && FindRecordLine(text + kLineEnd, 1) != text.size());
}

bool HasBadText(const RecordLine& line) {
    return CountColumns(line.text) > kMaxLineLength || EndsInBrokenRun(line.text);
}

// One bad line has all lines of the document encoded anew.
void EncodeTextsAnew(std::vector<RecordLine>& lines) {
    std::vector<RecordLine> wrapped;
    for (RecordLine& line : lines) {
        const std::string text = RecordTextToText(line.text);
        size_t done = 0;
        // Runs at least once, so an empty line stays a line. A text of twice the maximum and 5
        // more gives three lines, the last with 5 characters. The groups go to the first piece,
        // and the exchange leaves none for the others.
        do {
            wrapped.push_back({TextToRecordText(text.substr(done, kMaxLineLength)), std::exchange(line.groups, {})});
        } while ((done += kMaxLineLength) < text.size());
    }
    lines = std::move(wrapped);
}

// False when there were any.
bool DropOversizedFields(std::vector<RecordLine>& lines) {
    bool sound = true;
    for (RecordLine& line : lines) {
        for (TrailerGroup& group : line.groups) {
            const bool badTabs = group.tabs && group.tabs->size() > kMaxTabStops;
            const bool badBookmark = group.bookmark && CountColumns(*group.bookmark) > kMaxLineLength;
            if (badTabs) group.tabs.reset();
            if (badBookmark) group.bookmark.reset();
            sound = sound && !badTabs && !badBookmark;
        }
    }
    return sound;
}

// Spares most documents the decoding. A single line above the limit has the whole document
// decoded, since the decoder carries its state from line to line.
bool MayHaveTooManyRuns(const RecordLine& line) { return line.groups.size() > kHarmlessGroups; }

// False when there were any.
bool DropExcessGroups(std::vector<RecordLine>& lines) {
    bool sound = true;
    LineDecoder decoder({}, [](int font) { return std::optional(font); });
    for (RecordLine& line : lines) {
        // Each new try must start from the state in front of the line. Groups go from the end
        // until the line decodes without damage or has none left, and the state after that last
        // try is what the next line builds on.
        const LineDecoder before = decoder;
        for (decoder.Decode(line); decoder.damaged() && !line.groups.empty(); decoder.Decode(line)) {
            line.groups.pop_back();
            decoder = before;
            sound = false;
        }
    }
    return sound;
}

}  // namespace

void CutTrailingEmptyLines(std::vector<RecordLine>& lines) {
    while (!lines.empty() && !HasContent(lines.back())) lines.pop_back();
}

bool FitLinesToLimits(std::vector<RecordLine>& lines) {
    const bool textFits = std::ranges::none_of(lines, HasBadText);
    if (!textFits) EncodeTextsAnew(lines);
    const bool fieldsFit = DropOversizedFields(lines);
    const bool runsFit = std::ranges::none_of(lines, MayHaveTooManyRuns) || DropExcessGroups(lines);
    // The results are joined only here, so that damage of one kind does not keep the other repairs
    // from running.
    return textFits && fieldsFit && runsFit;
}

}  // namespace rebuild
