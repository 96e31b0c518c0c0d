/*
 * Keeps a line's runs valid while characters are inserted, deleted or carried to another line. The
 * deletions, and the drop after a move, differ only in the Removal they hand to RemoveColumns,
 * which drops, shifts or folds runs and then normalises. NormalizeRuns rebuilds the list,
 * resolving duplicates and making the ends of items anew, so MoveRunsBetweenLines can leave
 * redundant runs for it to clear. FreeItem works on the tables of `doc`, so a line whose items are
 * to be freed must belong to the current document.
 */
#include "store/lines/attribute_runs.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "store/lines/document_state.h"

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

AttributeRun ItemEnd(const AttributeRun& item) {
    const int kind = static_cast<int>(item.code) - static_cast<int>(RunCode::kTab) + 1;
    return {static_cast<uint8_t>(item.column + 1), RunCode::kItemEnd, static_cast<uint8_t>(kind)};
}

// Columns beyond the longest line all mean the same, and must not wrap round.
uint8_t AsColumn(int column) { return static_cast<uint8_t>(std::clamp(column, 0, kMaxLineLength)); }

// Leaves out the ends of items, and keeps the order of what shares a place.
void SortRuns(std::vector<AttributeRun>& runs) {
    std::erase_if(runs, [](const AttributeRun& run) { return run.code == RunCode::kItemEnd; });
    // False sorts before true, which puts attributes ahead of the item in their column. Stability
    // matters too: of several runs with one code and column, the last must stay last, because it
    // wins.
    const auto place = [](const AttributeRun& run) { return std::pair(run.column, IsItem(run.code)); };
    if (!std::ranges::is_sorted(runs, {}, place)) std::ranges::stable_sort(runs, {}, place);
}

// Whether a later run of the same column takes the first one's place.
bool IsOverridden(std::span<const AttributeRun> runs) {
    // Needs the order that SortRuns makes. Whatever follows an item in its column is then another
    // item, so the last item holds.
    const AttributeRun& run = runs.front();
    for (const AttributeRun& later : runs.subspan(1)) {
        if (later.column != run.column) break;
        if (later.code == run.code || IsItem(run.code)) return true;
    }
    return false;
}

struct Removal {
    int column, count;
    bool freeItems = true;
    bool foldIntoFormat = false;
    int fieldEnd = kNoLimit;  // runs from here on stay

    bool Moves(const AttributeRun& run) const {
        // A background that starts on the field's last column, normally the "]", stays with the
        // bracket.
        if (run.code == RunCode::kBackground && run.column == fieldEnd - 1) return false;
        return run.column > column && run.column < fieldEnd;
    }
};

bool RemoveColumns(WorkingLine& line, const Removal& removal) {
    if (removal.count <= 0) return false;
    SortRuns(line.runs);
    bool hadItems = false;
    std::vector<AttributeRun> kept;
    for (AttributeRun run : line.runs) {
        if (IsItem(run.code) && run.column >= removal.column && run.column < removal.column + removal.count) {
            hadItems = hadItems || run.code != RunCode::kTab;
            if (removal.freeItems) FreeItem(run);
            continue;
        }
        // With 3 characters deleted at column 5, a run at 10 goes to 7, and an attribute at 6 goes
        // to 5, where it still governs the text that closes up.
        if (removal.Moves(run)) run.column = AsColumn(std::max(removal.column, run.column - removal.count));
        // Runs come in order, so the last value for column 0 ends up in the format. This must
        // precede NormalizeRuns, which compares the remaining runs with that format.
        const bool folds = removal.foldIntoFormat && removal.column == 0 && run.column == 0 && IsAttribute(run.code);
        if (folds) line.format.*AttributeField(run.code) = run.value;
        else kept.push_back(run);
    }
    line.runs = std::move(kept);
    NormalizeRuns(line);
    return hadItems;
}

}  // namespace

uint8_t ParagraphFormat::*AttributeField(RunCode code) {
    switch (code) {
        case RunCode::kFont: return &ParagraphFormat::font;
        case RunCode::kColor: return &ParagraphFormat::color;
        case RunCode::kSize: return &ParagraphFormat::size;
        case RunCode::kBold: return &ParagraphFormat::bold;
        case RunCode::kItalic: return &ParagraphFormat::italic;
        case RunCode::kUnderline: return &ParagraphFormat::underline;
        case RunCode::kStrikeout: return &ParagraphFormat::strikeout;
        case RunCode::kScript: return &ParagraphFormat::script;
        case RunCode::kLink: return &ParagraphFormat::link;
        case RunCode::kBackground: return &ParagraphFormat::background;
        default: return nullptr;
    }
}

ParagraphFormat FormatAt(const LineView& line, int column) {
    ParagraphFormat format = line.format;
    for (const AttributeRun& run : line.runs)
        if (run.column <= column && IsAttribute(run.code)) format.*AttributeField(run.code) = run.value;
    return format;
}

void AppendAttributeChanges(std::vector<AttributeRun>& runs, int column, const ParagraphFormat& from,
                            const ParagraphFormat& to) {
    for (const RunCode code : kAttributeCodes) {
        const auto field = AttributeField(code);
        if (from.*field != to.*field) runs.push_back({AsColumn(column), code, to.*field});
    }
}

bool AddItemRuns(WorkingLine& line, int column, RunCode item, int value) {
    const AttributeRun run{AsColumn(column), item, static_cast<uint8_t>(value)};
    const std::array pair{run, ItemEnd(run)};
    if (line.runs.size() + pair.size() > kMaxRuns || column >= kMaxLineLength) return false;
    const auto behind = std::ranges::find_if(line.runs, [&](const AttributeRun& r) { return r.column > column; });
    line.runs.insert(behind, pair.begin(), pair.end());
    return true;
}

void FreeItem(const AttributeRun& run) {
    if (run.code == RunCode::kPicture) doc.pictures->Erase(run.value);
    else if (run.code == RunCode::kObject) doc.objects->Erase(run.value);
}

int NormalizeRuns(WorkingLine& line) {
    SortRuns(line.runs);
    const int length = std::min(line.Length(), kMaxLineLength);
    ParagraphFormat state = line.format;
    std::vector<AttributeRun> kept;
    for (std::span<const AttributeRun> rest = line.runs; !rest.empty(); rest = rest.subspan(1)) {
        const AttributeRun& run = rest.front();
        if (run.column >= length) break;
        // Skipped before it can touch `state`. If bold is 0 and column 4 has runs for bold 1 and
        // then bold 0, the first is passed over and the second changes nothing, so neither is
        // kept.
        if (IsOverridden(rest)) continue;
        if (IsItem(run.code)) kept.insert(kept.end(), {run, ItemEnd(run)});
        else if (std::exchange(state.*AttributeField(run.code), run.value) != run.value) kept.push_back(run);
    }
    line.runs = std::move(kept);
    return static_cast<int>(line.runs.size());
}

void ShiftRunsAfterCaret(WorkingLine& line, int column, int count) {
    for (AttributeRun& run : line.runs) {
        // Inserting 2 characters at column 5 leaves the end of an item at 4 where it is, at 5,
        // while an attribute or item at 5 goes to 7.
        const bool moves = run.code == RunCode::kItemEnd ? run.column > column : run.column >= column;
        if (moves) run.column = AsColumn(run.column + count);
    }
}

bool DeleteCharRuns(WorkingLine& line, int column, int count) { return RemoveColumns(line, {column, count}); }

bool DeleteCharRunsInField(WorkingLine& line, int column, int count) {
    // The limit is one past the bracket: 5 for "[abc]" at the start of a line. Without a bracket,
    // the field reaches to the end of the text.
    const size_t bracket = line.text.find(']', column);
    const int end = bracket == std::string::npos ? line.Length() : static_cast<int>(bracket) + 1;
    return RemoveColumns(line, {.column = column, .count = count, .fieldEnd = end});
}

bool DeleteRangeRuns(WorkingLine& line, int column, int count) {
    return RemoveColumns(line, {.column = column, .count = count, .foldIntoFormat = true});
}

bool DropMovedRuns(WorkingLine& line, int column, int count) {
    // The runs in the other line name the same slots, so freeing them here would take the items
    // away there.
    return RemoveColumns(line, {.column = column, .count = count, .freeItems = false, .foldIntoFormat = true});
}

void MoveRunsBetweenLines(const LineView& source, int first, int last, WorkingLine& target, int column) {
    if (first >= last) return;
    const int count = last - first;
    const ParagraphFormat arriving = FormatAt(source, first), leaving = FormatAt(source, last - 1);
    // Both must be read before the target changes; `behind` is what the text after the insertion
    // has to get back.
    const ParagraphFormat before = FormatAt(target, column - 1), behind = FormatAt(target, column);

    std::vector<AttributeRun> runs;
    if (column > 0) AppendAttributeChanges(runs, column, before, arriving);
    for (AttributeRun run : source.runs) {
        if (run.column < first || run.column >= last || run.code == RunCode::kItemEnd) continue;
        if (run.column == first && IsAttribute(run.code)) continue;
        run.column = AsColumn(run.column - first + column);
        runs.push_back(run);
        if (IsItem(run.code)) runs.push_back(ItemEnd(run));
    }
    // If columns 3 to 7 go to column 10, a run from 6 lands at 13, and the runs that restore the
    // target's attributes stand at 15.
    AppendAttributeChanges(runs, column + count, leaving, behind);

    // At the start of a line the format itself carries the arriving attributes, so no runs were
    // added for them above. Alignment and flags stay the target's.
    if (column == 0)
        for (const RunCode code : kAttributeCodes) target.format.*AttributeField(code) = arriving.*AttributeField(code);
    ShiftRunsAfterCaret(target, column, count);
    // After the shift, what can still stand at `column` is the end of an item just before it. The
    // new runs go behind that end and ahead of the shifted ones.
    const auto gap = std::ranges::find_if(target.runs, [&](const AttributeRun& run) { return run.column > column; });
    target.runs.insert(gap, runs.begin(), runs.end());
}

void CarryLineFormat(const LineView& source, int column, WorkingLine& target) {
    const uint8_t flags = target.format.flags;
    target.format = FormatAt(source, std::min(column, source.Length()));
    target.format.flags = flags;
    target.tabs = std::vector(source.tabs.begin(), source.tabs.end());
}
