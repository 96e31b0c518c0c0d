/*
 * Splits the lines of a layout into header, body and footer, and the body lines into items.
 * ParseLayout finds where the body starts, then hands each body line to one BodyParser, which
 * moves a single position, at_, through the text and picks the kind of item from what stands
 * there. The field character, the footer mode and the end of the body outlast a line, so the lines
 * must be parsed in order by the same parser.
 */
#include "report/design/layout_parser.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_state.h"

namespace layout {
namespace {

using search::IsSpace;

constexpr char kCode = '^', kUsualFieldCharacter = '[';
// The first is a prefix of the second, so a "^Body" line also passes the test for "^B".
constexpr std::string_view kBodyCode = "^B", kBodyMark = "^Body";
constexpr std::string_view kPunctuation = ",;:.?!";

// Reads the body line by line, since its codes hold for the lines behind them.
class BodyParser {
  public:
    explicit BodyParser(char fieldCharacter) : chField_(fieldCharacter) {}

    std::vector<Item> Parse(const WorkingLine& line) {
        line_ = &line;
        text_ = line.text;
        items_.clear();
        // An end code stops the loop, and the rest of its line is ignored.
        for (at_ = 0; end_ == End::kNotYet && (at_ = search::SkipBlanks(text_, at_)) < text_.size();) {
            if (Peek() == kCode) ReadCode();
            else Add(ReadItem());
        }
        return std::move(items_);
    }

    bool HasEnded() const { return end_ != End::kNotYet; }
    bool FooterFollows() const { return end_ == End::kOfBody; }

  private:
    enum class End { kNotYet, kOfBody, kOfLayout };

    char Peek(size_t ahead = 0) const { return search::CharAt(text_, at_ + ahead); }
    // The text is raised to upper case for the comparison, so `letter` must be given in upper
    // case.
    bool Take(char letter) {
        const bool there = ToUpper(Peek()) == letter;
        if (there) ++at_;
        return there;
    }
    std::string_view TakeUpTo(size_t end) {
        const size_t start = std::exchange(at_, end);
        return text_.substr(start, end - start);
    }
    // A code ends a word even without a blank before it. When no code follows, find gives npos and
    // the word's end wins.
    size_t TokenEnd() const { return std::min(search::WordEnd(text_, at_), text_.find(kCode, at_)); }
    Item Begin(Item::Kind kind) const { return {kind, static_cast<int>(at_)}; }

    void Add(Item item) {
        item.end = static_cast<int>(at_);
        items_.push_back(std::move(item));
    }

    // ---- Codes and commands

    int TakeDigit(int fallback) { return IsDigit(Peek()) && Peek() != '0' ? text_[at_++] - '0' : fallback; }

    void ReadCode() {
        const int start = static_cast<int>(at_);
        const char code = ToUpper(Peek(1));
        // A lone "^" at the end of the line would otherwise push at_ past the text.
        at_ = std::min(at_ + 2, text_.size());
        if (IsDigit(code)) return Add({.kind = Item::kSpacing, .start = start, .number = code - '0'});
        switch (code) {
            case 'G':
                // From here on texts are footer texts and the field character has no meaning,
                // until a brace command ends this mode. A code without a digit from 1 to 9 means
                // level 1.
                inGroupFooter_ = true;
                return Add({.kind = Item::kFooterStart, .start = start, .number = TakeDigit(1)});
            case 'R': return Add({.kind = Item::kResetRow, .start = start, .number = TakeDigit(1)});
            case 'C': return Add({Item::kCount, start});
            case 'F':
                if (!IsSpace(Peek())) chField_ = text_[at_++];
                break;
            case 'E': end_ = End::kOfBody; break;
            case '.': end_ = End::kOfLayout; break;
            default: break;
        }
    }

    std::string CopyBraceCommand() {
        ++at_;
        // A command that is not closed runs to the end of the line.
        const std::string_view command = TakeUpTo(std::min(text_.find('}', at_), text_.size()));
        Take('}');
        return std::string(command);
    }

    Item ReadItem() {
        if (Peek() == '{') {
            inGroupFooter_ = false;
            Item item = Begin(Item::kCommand);
            item.text = CopyBraceCommand();
            return item;
        }
        // A field begins only where the field character lies in the word at hand. In "Dear Name["
        // the first word is text, and "Name[" is read as a field on the next turn.
        return !inGroupFooter_ && text_.find(chField_, at_) < TokenEnd() ? ReadField() : CopyLiteralText();
    }

    // One blank between two items, or the end of a line that was wrapped, lets the second follow the first.
    Item::Join JoinByBlanks() const {
        // At the end of the line the wrap flag decides. Within it, exactly one blank lets the next
        // item follow, while two or more send it to its own column.
        if (at_ + 1 >= text_.size()) return line_->format.flags & kSoftWrap ? Item::kAfterBlank : Item::kAtColumn;
        return Peek() == ' ' && !IsSpace(Peek(1)) ? Item::kAfterBlank : Item::kAtColumn;
    }

    // ---- Fields

    // Behind a "[" when that is not the field character, which has the engine take the whole field all the same.
    std::string OptionWord(std::string_view letters) const {
        // With "[" as the field character, "D" gives ":D " and no letters give nothing. With
        // another one they give ":[D " and ":[ ".
        const std::string word = std::string(chField_ == kUsualFieldCharacter ? "" : "[").append(letters);
        return word.empty() ? word : ':' + word + ' ';
    }

    std::string CopyFieldSpec() {
        const std::string_view letters = TakeUpTo(std::min(TokenEnd(), text_.find(',', at_)));
        Take(',');
        return OptionWord(letters);
    }

    // A sort may be asked for in any group of modifiers.
    void FindSortModifier(Field& field) {
        // This only looks ahead: at_ is put back so that ReadModifiers can go through the same
        // groups for the role. In "Amount[T,SD" the second group makes the field sorted with
        // options ":D ". If several groups ask for a sort, the options of the last one hold.
        const size_t start = at_;
        while (at_ < TokenEnd() && !Contains(kPunctuation, Peek())) {
            const bool sorts = Take('S');
            const std::string options = CopyFieldSpec();
            if (sorts) field.sortOptions = options;
            field.sorted |= sorts;
        }
        at_ = start;
    }

    std::string ReadShowOptions() {
        const std::string indent = Take('I') ? "I" : "";
        if (!Take('L')) return OptionWord(indent);
        if (Take('B')) return ":PA" + indent + ' ';
        // The character behind L becomes the terminator, so "L;" gives ":T; ". A blank stays
        // unread for JoinByBlanks, whereas an X is used up.
        const char terminator = IsSpace(Peek()) || Take('X') ? search::kValueEnd : text_[at_++];
        return std::string(":T") + terminator + indent + ' ';
    }

    void ReadModifiers(Field& field) {
        FindSortModifier(field);
        while (Take('S')) CopyFieldSpec();
        if (const bool group = Take('G'); group || Take('T')) {
            field.role = group ? Field::kGroup : Field::kTotal;
            // A group field is sorted even without an S; its sort options are then empty.
            field.sorted |= group;
            field.options = CopyFieldSpec();
            // Whatever follows the first group of letters is skipped, so that it does not turn up
            // as text.
            at_ = TokenEnd();
        } else if (Peek() == '{') {
            field.command = CopyBraceCommand();
        } else {
            field.options = ReadShowOptions();
            while (Take('X')) field.fixedWidth = true;
        }
    }

    Item ReadField() {
        Item item = Begin(Item::kField);
        Field& field = item.field;
        field.label = TakeUpTo(text_.find(chField_, at_) + 1);
        // A field character on its own makes a field without a name.
        if (field.label.size() == 1) field.label.clear();
        ReadModifiers(field);
        if (!field.fixedWidth) item.join = Contains(kPunctuation, Peek()) ? Item::kDirectly : JoinByBlanks();
        return item;
    }

    // ---- Text

    size_t NextFormatChange() const {
        const auto change = std::ranges::find_if(
            line_->runs, [&](const AttributeRun& run) { return run.column > at_ && IsAttribute(run.code); });
        // Takes the first fitting run, which is the nearest as long as the runs are in column
        // order. A run may lie behind the text, hence the limit.
        return change == line_->runs.end() ? text_.size() : std::min<size_t>(change->column, text_.size());
    }

    // A quoted text can hold one kind of quote only, so it ends where the second kind appears.
    size_t LiteralEnd() const {
        // The larger of the two positions is where the second kind first appears; if one kind is
        // absent it is npos and does not count.
        const size_t bothQuotes = std::max(text_.find('"', at_), text_.find('\'', at_));
        const size_t next = inGroupFooter_ ? text_.find("  ", at_) : text_.find(chField_, at_);
        const size_t stop = std::min({NextFormatChange(), text_.find(kCode, at_), next, bothQuotes});
        if (stop == text_.size()) return stop;
        if (inGroupFooter_ && stop == next) return stop;
        // The word that the stop lies in is left for the next item: it may be a field's name.
        const size_t word = stop == bothQuotes ? stop : search::WordStart(text_, stop);
        // In "Dear Name[" the stop at "[" goes back to the start of "Name" and over the blank,
        // leaving "Dear". When the word starts at at_ itself, the stop is kept, so that the text
        // is not empty and parsing moves on.
        return word > at_ ? search::SkipBlanksBack(text_, word) : stop;
    }

    Item CopyLiteralText() {
        Item item = Begin(inGroupFooter_ ? Item::kFooterText : Item::kText);
        item.text = TakeUpTo(LiteralEnd());
        // Other white space, such as a tab, becomes a plain blank, keeping the length and thus the
        // columns.
        std::ranges::replace_if(item.text, IsSpace, ' ');
        if (!IsSpace(Peek())) item.join = Item::kDirectly;
        else item.join = item.text.ends_with(' ') ? Item::kAfterBlank : JoinByBlanks();
        return item;
    }

    char chField_;
    bool inGroupFooter_ = false;
    End end_ = End::kNotYet;
    const WorkingLine* line_ = nullptr;
    std::string_view text_;
    size_t at_ = 0;
    std::vector<Item> items_;
};

// A page header has only so many lines; what is more, as the opening of a long letter, belongs to the body.
size_t FindBodyStart(std::span<const WorkingLine> lines, char fieldCharacter) {
    const auto start = std::ranges::find_if(lines, [&](const WorkingLine& line) {
        return StartsWithIgnoringCase(line.text, kBodyCode) || Contains(line.text, fieldCharacter);
    });
    return std::min<size_t>(start - lines.begin(), kMaxAreaLines);
}

}  // namespace

ParsedLayout ParseLayout(std::span<const WorkingLine> lines, char fieldCharacter) {
    ParsedLayout parsed;
    size_t index = FindBodyStart(lines, fieldCharacter);
    const auto isEmpty = [](const WorkingLine& line) { return line.text.empty(); };
    // Two empty lines make no header but set firstRow to 3.
    if (std::ranges::all_of(lines.first(index), isEmpty)) parsed.firstRow += static_cast<int>(index);
    else parsed.header = lines.first(index);
    if (index < lines.size() && StartsWithIgnoringCase(lines[index].text, kBodyCode)) ++index;

    BodyParser parser(fieldCharacter);
    for (; index < lines.size() && !parser.HasEnded(); ++index) {
        const WorkingLine& line = lines[index];
        if (!EqualsIgnoringCase(line.text, kBodyMark)) parsed.body.push_back({&line, parser.Parse(line)});
    }
    // The loop has already stepped past the line with the end code, so the footer starts on the
    // line below it.
    if (parser.FooterFollows()) parsed.footer = lines.subspan(index);
    return parsed;
}

}  // namespace layout
