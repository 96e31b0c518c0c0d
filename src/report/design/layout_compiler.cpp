/*
 * Translates a parsed layout into the text of one output group and a separate sort request.
 * CompileLayout feeds the body lines in order to one OutputWriter, whose state (row, margins,
 * character format, join) carries over from item to item and from line to line, so that positions
 * and formats can be written as changes to what came before. Finish ends the group and hands the
 * result over. Whether detail lines are wanted is settled from the whole layout beforehand,
 * because group fields are written differently without them.
 */
#include "report/design/layout_compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "report/design/layout_format.h"
#include "search/engine/plain_text.h"
#include "search/engine/request.h"

namespace layout {
namespace {

// Visits the fields in layout order, which SortRequest relies on: the first sorted field becomes
// the first key.
template <class Action>
void ForEachField(const ParsedLayout& parsed, Action action) {
    for (const BodyLine& line : parsed.body)
        for (const Item& item : line.items)
            if (item.kind == Item::kField) action(item.field);
}

int CountFields(const ParsedLayout& parsed, Field::Role role) {
    int count = 0;
    ForEachField(parsed, [&](const Field& field) { count += field.role == role; });
    return count;
}

// Whether each document gets a line, rather than only each group its footer.
bool WantsDetail(const ParsedLayout& parsed) {
    // With neither total nor group field the answer is false, and no DET is written. Otherwise a
    // shown field calls for detail. So does a layout of group fields alone, with no total and no
    // count, which would have nothing else to put out.
    const bool totals = CountFields(parsed, Field::kTotal) > 0;
    if (!totals && CountFields(parsed, Field::kGroup) == 0) return false;
    const bool counts = std::ranges::any_of(
        parsed.body, [](const BodyLine& line) { return std::ranges::count(line.items, Item::kCount, &Item::kind); });
    return CountFields(parsed, Field::kShown) > 0 || (!totals && !counts);
}

// A field labelled "Name[" with sort options ":D " yields "{SORT :D Name[}" and the separator. A
// field without a label adds just its options.
std::string SortRequest(const ParsedLayout& parsed) {
    std::string keys;
    ForEachField(parsed, [&](const Field& field) {
        if (field.sorted) keys += field.sortOptions + (field.label.empty() ? "" : field.label + ' ');
    });
    return keys.empty() ? keys : fmt::format("{{SORT {}}}{}", TrimRight(keys), kRequestSeparator);
}

int TakeNumber(std::string_view text, size_t& at) {
    while (at < text.size() && !IsDigit(text[at])) ++at;
    return search::ReadDigits(text, at);
}

class OutputWriter {
  public:
    OutputWriter(const ParsedLayout& parsed, Margins indents, Selection selection)
        : detail_(WantsDetail(parsed)),
          selection_(selection),
          groupLevel_(CountFields(parsed, Field::kGroup)),
          row_(parsed.firstRow) {
        // The group is opened here and added to by Write; Finish moves it out, so a writer serves
        // one layout.
        result_.outputGroup = "{";
        result_.indents = indents;
        // The margins count from the left indent: indents of 10 and 90 give margins of 0 and 80.
        result_.margins.right = indents.right - indents.left;
    }

    void WriteLine(const BodyLine& body) {
        line_ = body.line;
        // An empty line takes up a row by itself. Another line does so once an item is placed on
        // it, so a line that holds nothing but codes or commands leaves row_ alone.
        rowUsed_ = line_->text.empty();
        afterFixedWidth_ = false;
        // An empty line breaks the flow: without this, the join of a wrapped line above it would
        // let the next text run on instead of starting at its own row and column.
        if (rowUsed_) join_ = Item::kAtColumn;
        if (!body.items.empty()) TakeIndents();
        for (const Item& item : body.items) WriteItem(item);
        if (rowUsed_) ++row_;
    }

    CompiledLayout Finish() {
        RestoreMargins();
        if (detail_) Write(" DET");
        return std::move(result_);
    }

  private:
    template <class... Values>
    void Write(fmt::format_string<Values...> format, Values&&... values) {
        result_.outputGroup += fmt::format(format, std::forward<Values>(values)...);
    }
    void EndLine() { result_.outputGroup += kRequestSeparator; }
    int Column(int position) const { return MeasureLayoutColumn(*line_, position); }
    CharFormat Format(int position) const { return CharFormatAt(*line_, position); }

    void WriteItem(const Item& item) {
        switch (item.kind) {
            case Item::kField: return WriteField(item);
            case Item::kText: return WriteText(item);
            case Item::kFooterText: return WriteFooterText(item);
            case Item::kCommand:
                CloseUp();
                footerLevel_ = 0;
                return WriteCommand(item.text);
            case Item::kFooterStart:
                // A new level starts again at row 1, while a repeated code for the same level goes
                // on at the current row.
                if (std::exchange(footerLevel_, item.number) != item.number) row_ = 1;
                return;
            case Item::kResetRow:
                Write("NEXT ");
                row_ = item.number - 1;
                rowReset_ = true;
                return;
            case Item::kCount: return WriteCount(item);
            case Item::kSpacing: return WriteSpacing(item.number);
        }
    }

    // ---- Positions

    void WriteSpacing(int blanks) {
        // The item that follows is placed by the blanks, so this join keeps MoveToRow from writing
        // ROW+ and MoveToColumn from writing COL. CloseUp therefore has to run before both.
        join_ = Item::kAfterBlank;
        if (blanks == 1) return;
        Write("SPA {}", blanks);
        EndLine();
    }

    void CloseUp() {
        if (join_ == Item::kDirectly) WriteSpacing(0);
    }

    // Rows below the first are counted from the one before, so that a field of several lines pushes them down and a
    // row of missing fields closes up.
    void MoveToRow() {
        // A field of fixed width earlier on the line takes precedence, then a row reset, whose
        // row_ may be 0 and is raised to 1. The first item placed gets an absolute row: below two
        // empty lines, "ROW3 ". Later ones get the distance: from row 1 to row 3, "ROW+2 ". An
        // item that follows after a blank writes no row, yet its row is still noted as the last
        // one used.
        if (afterFixedWidth_) Write("RR ");
        else if (rowReset_) Write("ROW {} ", std::max(row_, 1));
        else if (!placedItem_ && row_ > 1) Write("ROW{} ", row_);
        else if (row_ > lastRow_ && join_ == Item::kAtColumn) Write("ROW+{} ", row_ - lastRow_);
        NoteRowUsed();
    }

    void MoveToFooterRow() {
        // Footer rows are absolute, unlike those of the body, since row_ starts again at 1 with
        // each new level.
        if (row_ != lastRow_) Write("ROW {} ", row_);
        NoteRowUsed();
    }

    void NoteRowUsed() {
        lastRow_ = row_;
        rowUsed_ = placedItem_ = true;
        rowReset_ = afterFixedWidth_ = false;
    }

    void MoveToColumn(const Item& item, int lowest = 1) {
        if (const int column = Column(item.start); column >= lowest && join_ == Item::kAtColumn)
            Write("COL {} ", column);
    }

    // ---- Margins and formats

    void TakeIndents() {
        const Margins indents{line_->format.leftIndent, line_->format.rightIndent};
        // Indents that leave no width are passed over, and the earlier ones stay in force.
        if (indents == result_.indents || indents.left >= indents.right) return;
        Write("PMA {} {} ", indents.left, indents.right);
        result_.indents = indents;
        result_.margins.right = indents.right - indents.left;
    }

    void RestoreMargins() {
        if (std::exchange(narrowed_, false)) Write("MAR {} {} ", result_.margins.left, result_.margins.right);
    }

    void ConfineToItem(const Item& item) {
        const int left = Column(item.start), right = Column(item.end);
        // Columns are capped in MeasureLayoutColumn, so an item far to the right can start and end
        // at the same one. It then gets the normal margins.
        if (left >= right) return RestoreMargins();
        Write("MAR {} {} ", left, right);
        // The two flags end differently: afterFixedWidth_ with the next item or line, narrowed_
        // when RestoreMargins writes the normal margins again.
        narrowed_ = afterFixedWidth_ = true;
    }

    void WriteFormat(const Item& item) {
        const CharFormat format = Format(item.start);
        Write("{}", EmitFormatCodes(std::exchange(written_, format), format));
    }

    // ---- Items

    void WriteCommand(std::string_view command) {
        Write("{} ", command);
        result_.hasField = true;
        if (!StartsWithIgnoringCase(command, "MAR")) return;
        size_t at = 0;
        // Braces evaluate their values from left to right, so the first number is the left margin:
        // "MAR 10 90" gives 10 and 90. Later RestoreMargins calls go back to these.
        const Margins margins{TakeNumber(command, at), TakeNumber(command, at)};
        if (margins.left < margins.right) result_.margins = margins;
    }

    void WriteQuoted(std::string_view text) {
        // The parser ends a text before its second kind of quote, so the kind chosen here does not
        // occur inside.
        Write("{0}{1}{0}", Contains(text, '"') ? '\'' : '"', text);
        EndLine();
    }

    void WriteText(const Item& item) {
        CloseUp();
        MoveToRow();
        RestoreMargins();
        MoveToColumn(item);
        WriteFormat(item);
        WriteQuoted(item.text);
        join_ = item.join;
    }

    void WriteFooterText(const Item& item) {
        CloseUp();
        MoveToFooterRow();
        // The group words are worked out from cfDefault for each footer text, so written_ stays as
        // the body left it.
        Write("{}COL {} FOOT {} ", EmitGroupFormatCodes(Format(item.start)), Column(item.start), footerLevel_);
        WriteQuoted(item.text);
        join_ = Item::kAtColumn;
    }

    void WriteCount(const Item& item) {
        if (footerLevel_ != 0) MoveToFooterRow();
        else MoveToRow();
        Write("{}JUS {} TAL", EmitGroupFormatCodes(Format(item.start)), Column(item.end));
        EndLine();
        join_ = Item::kAtColumn;
    }

    void WriteField(const Item& item) {
        const Field& field = item.field;
        CloseUp();
        MoveToRow();
        // A field that is to choose the documents must be there; the others may be missing.
        if (std::exchange(placedField_, true) || selection_ == kEveryDocument) Write("OPT ");
        switch (field.role) {
            case Field::kShown: WriteShow(item); break;
            case Field::kGroup: WriteBreak(item); break;
            case Field::kTotal: WriteTotal(item); break;
        }
        Write("{}{}", field.options, field.label);
        // Drops the blank that the keyword or the options left at the end, as no label follows it.
        if (field.label.empty()) result_.outputGroup.pop_back();
        EndLine();
        result_.hasField = true;
        join_ = item.join;
    }

    void WriteShow(const Item& item) {
        constexpr int kLowestColumn = 2;
        MoveToColumn(item, kLowestColumn);
        // The command replaces SHOW and its format and margin words, but a label still follows it.
        if (!item.field.command.empty()) return WriteCommand(item.field.command);
        WriteFormat(item);
        if (item.field.fixedWidth) ConfineToItem(item);
        else RestoreMargins();
        Write("SHOW ");
    }

    // Without detail lines the group's value appears in its footer, which only the group forms of the words reach.
    void WriteBreak(const Item& item) {
        RestoreMargins();
        WriteFormat(item);
        // WriteFormat has just put the item's format into written_; the words here name it in
        // full, starting from cfDefault.
        const std::string words = EmitFormatCodes(cfDefault, written_);
        Write("{}", detail_ ? words : ToGroupForm(words));
        MoveToColumn(item);
        // With three group fields the levels written are 3, 2 and 1.
        Write("BRE {} ", groupLevel_--);
    }

    void WriteTotal(const Item& item) {
        WriteFormat(item);
        // The total takes its format from the last character of the label: "Amount[" at column 10
        // is looked up at 16. Without a label it is the item's first character.
        const int fieldCharacter = item.start + std::max<int>(item.field.label.size(), 1) - 1;
        Write("{}JUS {} TOT ", EmitGroupFormatCodes(Format(fieldCharacter)), Column(item.end));
    }

    CompiledLayout result_;
    const bool detail_;
    const Selection selection_;
    int groupLevel_;       // of the next group field: the first is the outermost
    int footerLevel_ = 0;  // whose footer text is being written
    const WorkingLine* line_ = nullptr;
    int row_, lastRow_ = 1;
    bool rowUsed_ = false, rowReset_ = false;
    bool placedItem_ = false, placedField_ = false;  // anywhere so far
    Item::Join join_ = Item::kAtColumn;              // of the item before
    bool afterFixedWidth_ = false;                   // on this line
    bool narrowed_ = false;                          // the margins are still those of a field of fixed width
    CharFormat written_ = cfDefault;
};

}  // namespace

CompiledLayout CompileLayout(const ParsedLayout& parsed, Margins indents, Selection selection) {
    OutputWriter writer(parsed, indents, selection);
    // The columns are measured from the working lines that `parsed` points to, so those must still
    // exist here.
    for (const BodyLine& line : parsed.body) writer.WriteLine(line);
    CompiledLayout compiled = writer.Finish();
    compiled.sortRequest = SortRequest(parsed);
    return compiled;
}

}  // namespace layout
