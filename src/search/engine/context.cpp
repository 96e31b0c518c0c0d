/*
 * Finds the stretch of text that a context option asks for. ParseContextOptions lets OptionReader
 * collect the letters and numbers, then checks the ranges and settles counts and sides that depend
 * on several options together. The resulting ContextSpec drives StretchAround, which walks back
 * and forward from a term's hit, and FixedStretch, which walks forward from the first word or from
 * a line and column. The walks choose their steps by the spec's unit and deal in offsets into the
 * text; both entry points trim blanks off the result.
 */
#include "search/engine/context.h"

#include <algorithm>

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

constexpr int kMaxFirstLine = 200, kMaxLastLine = 10'000, kMaxColumn = 255;
constexpr size_t kMaxCountDigits = 8;  // as many as ReadDigits holds

// ---- Options

std::optional<ContextSpec::Unit> UnitOfLetter(char letter) {
    switch (FoldChar(letter)) {
        case 'W': return ContextSpec::kWords;
        case 'L': return ContextSpec::kLines;
        case 'S': return ContextSpec::kSentences;
        case 'P': return ContextSpec::kParagraphs;
        default: return std::nullopt;
    }
}

// Each ReadOption passes at least one character, so the caller's loop ends. Both sides start as
// false here, unlike in a plain ContextSpec, so that the parser can tell when neither was named.
struct OptionReader {
    std::string_view options;
    size_t at = 0;
    ContextSpec spec{.before = false, .after = false};
    std::optional<int> lastLine;
    bool tooLarge = false;  // a count that no int holds is refused, rather than taken as another

    void ReadOption() {
        // "2LA" takes three calls: the count 2, lines as the unit, and the side after the term. Of
        // several counts the last one stands, but tooLarge stays set once any was too long.
        if (IsDigit(options[at])) {
            const size_t start = at;
            spec.count = ReadDigits(options, at);
            // The digits are counted, not the value, so leading zeros add to the length.
            tooLarge = tooLarge || at - start > kMaxCountDigits;
            return;
        }
        const char letter = FoldChar(options[at++]);
        switch (letter) {
            case 'A': spec.after = true; break;
            case 'B': spec.before = true; break;
            case 'E': spec.before = spec.after = true; break;
            case 'I': spec.image = true; break;
            case 'O': spec.output = true; break;
            case '[':
            case ']':
                spec.unit = ContextSpec::kField;
                (letter == '[' ? spec.after : spec.before) = true;
                break;
            case 'T': ReadStop(); break;
            case 'F': ReadFirstStructure(); break;
            case 'R': ReadLines(); break;
            case 'C':
                spec.anchor = ContextSpec::kAtLineAndColumn;
                spec.column = ReadDigits(options, at);
                break;
            // Leaves the unit alone: words, unless an earlier option has chosen another.
            case 'W': break;
            // A letter that names no unit is ignored.
            default: spec.unit = UnitOfLetter(letter).value_or(spec.unit);
        }
    }

    void ReadStop() {
        // The next character is the stop whatever it is, even an option letter or a digit: "TA"
        // runs up to an "A". With nothing behind the T the stop is a space.
        spec.unit = ContextSpec::kUpToCharacter;
        spec.stop = at < options.size() ? options[at++] : ' ';
        spec.after = true;
    }

    void ReadFirstStructure() {
        spec.anchor = ContextSpec::kAtFirstWord;
        if (at == options.size()) return;
        // A unit letter wins over a stop character: "FS" is the first sentence, while "F;" is the
        // text from the first word up to a semicolon.
        if (const auto unit = UnitOfLetter(options[at])) {
            spec.unit = *unit;
            ++at;
        } else {
            ReadStop();
        }
    }

    void ReadLines() {
        spec.anchor = ContextSpec::kAtLineAndColumn;
        spec.line = ReadDigits(options, at);
        if (CharAt(options, at) == '-') lastLine = ReadDigits(options, ++at);
    }
};

// ---- Walking forward from a position inside or at the end of the anchor's last word

bool EndsSentence(char c) { return c == '.' || c == '!' || c == '?'; }

// Whether the spaces between two words hold an empty line.
bool SeparatesParagraphs(std::string_view text, Extent gap) { return std::ranges::count(gap.In(text), kLineEnd) > 1; }

// Goes from word end to word end, and counts down at each one that also ends a unit. The anchor's
// own unit is not in the count: from the end of "one" in "one two three", a count of 1 in words
// passes that end and returns behind "two".
size_t ForwardOverWords(std::string_view text, size_t at, ContextSpec::Unit unit, int count) {
    for (;; at = SkipBlanks(text, at)) {
        at = WordEnd(text, at);
        const Extent gap{at, SkipBlanks(text, at)};
        // Only blanks are left, so the last word's end is the answer however many units are still
        // wanted.
        if (gap.end == text.size()) return at;
        const bool paragraphEnds = SeparatesParagraphs(text, gap);
        // An empty line ends a stretch of sentences at once, even with some left to count, so a
        // heading without a full stop does not run on into the text.
        if (unit == ContextSpec::kSentences && paragraphEnds) return at;
        const bool unitEnds = unit == ContextSpec::kWords || (unit == ContextSpec::kParagraphs && paragraphEnds) ||
                              (unit == ContextSpec::kSentences && at > 0 && EndsSentence(text[at - 1]));
        if (unitEnds && count-- == 0) return at;
    }
}

size_t ForwardOverLines(std::string_view text, size_t at, int count) {
    at = EndOfLine(text, at);
    // `at` stands on a line end here, so one step further is the start of the next line.
    for (; count > 0 && at < text.size(); --count) at = EndOfLine(text, at + 1);
    return at;
}

size_t ContextForward(std::string_view text, size_t at, const ContextSpec& spec, bool withNames) {
    switch (spec.unit) {
        case ContextSpec::kLines: return ForwardOverLines(text, at, spec.count);
        case ContextSpec::kColumns: return std::min(at + spec.count, EndOfLine(text, at));
        // Stops in front of the character; when it does not occur, find gives npos and the text's
        // end is taken.
        case ContextSpec::kUpToCharacter: return std::min(text.find(spec.stop, at), text.size());
        case ContextSpec::kField: {
            size_t end = FindPhraseEnd(text, at);
            if (withNames && CharAt(text, end) == kValueEnd) ++end;
            // The limit counts from the first character behind the blanks, and a closing bracket
            // that was added falls under it too.
            return std::min(end, SkipBlanksInLine(text, at) + spec.count);
        }
        default: return ForwardOverWords(text, at, spec.unit, spec.count);
    }
}

// ---- Walking back from the anchor's start

size_t BackOverWords(std::string_view text, size_t at, ContextSpec::Unit unit, int count) {
    // The mirror of ForwardOverWords: it stops at word starts and looks at the gap in front of
    // each to see whether a unit begins there.
    for (;; at = SkipBlanksBack(text, at)) {
        at = WordStart(text, at);
        const Extent gap{SkipBlanksBack(text, at), at};
        if (gap.start == 0) return at;
        const bool unitBegins = unit == ContextSpec::kWords ||
                                (unit == ContextSpec::kParagraphs && SeparatesParagraphs(text, gap)) ||
                                (unit == ContextSpec::kSentences && EndsSentence(text[gap.start - 1]));
        if (unitBegins && count-- == 0) return at;
    }
}

size_t BackOverLines(std::string_view text, size_t at, int count) {
    at = StartOfLine(text, at);
    for (; count > 0 && at > 0; --count) at = StartOfLine(text, at - 1);
    return at;
}

// A run of blanks parts the columns of a line, as a field character does.
size_t BackOverField(std::string_view text, size_t at, char fieldCharacter, bool withNames) {
    // Never leaves the anchor's line. With names the stretch begins at the word that the field
    // character ends, otherwise right behind that character; two spaces in a row stop the walk as
    // well.
    for (const size_t lineStart = StartOfLine(text, at); at > lineStart; --at) {
        if (text[at - 1] == fieldCharacter) return withNames ? WordStart(text, at) : at;
        if (text.substr(0, at).ends_with("  ")) break;
    }
    return at;
}

size_t ContextBackward(std::string_view text, size_t at, const ContextSpec& spec, char fieldCharacter, bool withNames) {
    switch (spec.unit) {
        case ContextSpec::kLines: return BackOverLines(text, at, spec.count);
        case ContextSpec::kField: return BackOverField(text, at, fieldCharacter, withNames);
        case ContextSpec::kColumns:
        // These units only run forward, so the stretch begins with the anchor.
        case ContextSpec::kUpToCharacter: return at;
        default: return BackOverWords(text, at, spec.unit, spec.count);
    }
}

size_t LineColumnPosition(std::string_view text, int line, int column) {
    const size_t start = line > 1 ? std::min(ForwardOverLines(text, 0, line - 2) + 1, text.size()) : 0;
    return std::min(start + std::max(column - 1, 0), EndOfLine(text, start));
}

}  // namespace

std::optional<ContextSpec> ParseContextOptions(std::string_view options) {
    OptionReader reader{options};
    while (reader.at < options.size()) reader.ReadOption();
    ContextSpec spec = reader.spec;
    // An empty lastLine compares as less than any number and so passes.
    if (reader.tooLarge || spec.line > kMaxFirstLine || reader.lastLine > kMaxLastLine || spec.column > kMaxColumn)
        return std::nullopt;

    if (spec.anchor == ContextSpec::kAtLineAndColumn) {
        spec.unit = reader.lastLine ? ContextSpec::kLines : ContextSpec::kColumns;
        // The count is of lines beyond the first: "R5-8" gives 3, and a last line in front of the
        // first gives 0, which is the first line alone.
        if (reader.lastLine) spec.count = std::max(*reader.lastLine - spec.line, 0);
    }
    if (spec.unit == ContextSpec::kField || spec.unit == ContextSpec::kColumns) {
        // For these units the count is a limit on characters, and none given means the largest
        // one.
        if (spec.count == 0) spec.count = kMaxColumn;
    } else if (spec.anchor == ContextSpec::kAtFirstWord) {
        // The first unit is the anchor's own: "3FS" asks for three sentences, so two beyond the
        // first. Without a count it stays 0.
        spec.count = std::max(spec.count - 1, 0);
    }
    if (!spec.before && !spec.after) spec.before = spec.after = true;
    return spec;
}

Extent StretchAround(std::string_view text, Extent anchor, const ContextSpec& spec, char fieldCharacter,
                     bool withNames) {
    // Without names the extent starts out inside out, so that a one-sided stretch excludes the
    // anchor: going forward it begins at the anchor's end, going back it ends at the anchor's
    // start. With both sides set, both ends are overwritten and the anchor is always included.
    Extent stretch = withNames ? anchor : Extent{anchor.end, anchor.start};
    if (spec.before) stretch.start = ContextBackward(text, anchor.start, spec, fieldCharacter, withNames);
    if (spec.after) stretch.end = ContextForward(text, anchor.end, spec, withNames);
    return TrimExtent(text, stretch);
}

// Does not look at spec.before or spec.after.
Extent FixedStretch(std::string_view text, const ContextSpec& spec, bool withNames) {
    const bool first = spec.anchor == ContextSpec::kAtFirstWord;
    const size_t start = first ? SkipBlanks(text, 0) : LineColumnPosition(text, spec.line, spec.column);
    size_t end = ContextForward(text, start, spec, withNames);
    // The stop character is taken in only when it was found.
    if (spec.unit == ContextSpec::kUpToCharacter && withNames && end < text.size()) ++end;
    return TrimExtent(text, {start, end});
}

}  // namespace search
