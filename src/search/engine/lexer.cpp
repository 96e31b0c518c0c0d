/*
 * Cuts a request into tokens: terms to search for and, between braces, commands. Read walks
 * through the text, handing braces to ReadGroup and the rest to ReadRequestTerm; ReadCommand looks
 * up each keyword and reads the argument that its row asks for. The readers share the position
 * at_, and each leaves it behind what it took. The first error ends the reading and is returned
 * with the tokens read so far. The field character is shared too, and a command can change it for
 * the text that follows.
 */
#include "search/engine/lexer.h"

#include <utility>

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "search/engine/strings.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

constexpr char kGroupStart = '{', kGroupEnd = '}', kPhraseStart = '[', kOptionMark = ':';
constexpr char kDefaultLineCharacter = '\xC4';
// What a field name without options gets in ReadContext: 80 for SHOW, 255 for VICINITY.
constexpr int kBareFieldWidth = 80, kWholeLine = 255;
constexpr int kMostDecimals = 9;  // TOTAL's one digit

constexpr bool IsQuote(char c) { return c == '"' || c == '\''; }

// Serves for one request only, as Read moves the list out and leaves at_ at the end.
class Lexer {
  public:
    Lexer(std::string_view text, char fieldCharacter, bool literal)
        : text_(text), chField_(fieldCharacter), literal_(literal) {}

    TokenList Read() {
        while (!list_.error && (at_ = SkipBlanks(text_, at_)) < text_.size()) {
            // In literal mode a brace is an ordinary character of a term.
            if (Peek() == kGroupStart && !literal_) ReadGroup();
            else list_.tokens.push_back({at_, ReadRequestTerm()});
        }
        return std::move(list_);
    }

  private:
    char Peek() const { return CharAt(text_, at_); }

    // Returns the text from the old position up to `end`, which must not lie before it, and moves
    // there.
    std::string_view TakeUpTo(size_t end) { return Extent{std::exchange(at_, end), end}.In(text_); }

    // ---- Terms

    Word ReadRequestTerm() {
        const bool openStart = text_.substr(at_).starts_with("*[");
        // Only the star is skipped, so that the bracket still starts a phrase.
        if (openStart) ++at_;
        Word word{.bracketed = Peek() == kPhraseStart};
        word.written = word.bracketed ? ReadPhrase() : TakeUpTo(WordEnd(text_, at_));
        if (word.written.empty()) word.written = "[]";

        std::string_view name = word.written;
        size_t colons = 0;
        // The size check keeps at least one character, so a lone colon remains a term.
        const auto endsWith = [&](char c) { return name.size() > 1 && name.back() == c; };
        // With ">" as field character, "PRICE>::" becomes "PRICE>" and two colons. When the colon
        // is itself the field character, none is taken off, as it belongs to the name.
        for (; !literal_ && colons < 3 && endsWith(kOptionMark) && !endsWith(chField_); ++colons) name.remove_suffix(1);

        word.term = MakePhraseTerm(name);
        // Just the first word of a phrase is freed from wordStart; the others keep theirs.
        if (openStart) (word.term.IsPhrase() ? word.term.words.front() : word.term).wordStart = false;
        const bool field = endsWith(chField_);
        if (colons == 3 || (field && colons != 1)) MakeFieldTerm(word.term, FieldMode::kNone);
        if (!literal_ && (field || colons > 0)) word.term.bFieldMode = field ? FieldMode::kField : FieldMode::kGlued;
        // One colon writes and totals the value, two only total it, three only write it.
        word.outputValue = colons == 1 || colons == 3;
        word.totalValue = colons == 1 || colons == 2;
        return word;
    }

    // Of two "]" the first belongs to the phrase.
    std::string_view ReadPhrase(bool inGroup = false) {
        size_t end = FindPhraseEnd(text_, ++at_);
        // A "}" ends the phrase even when its "]" is missing or comes later, so the group can
        // still close.
        if (inGroup) end = std::min(end, text_.find(kGroupEnd, at_));
        if (text_.substr(end).starts_with("]]")) ++end;
        const std::string_view phrase = Trim(TakeUpTo(end));
        if (Peek() == kValueEnd) ++at_;
        return phrase;
    }

    // ---- Groups

    void ReadGroup() {
        // The opening brace has not been passed yet, so the loop counts it like any nested one.
        int open = 0;
        while (!list_.error && (at_ = SkipBlanks(text_, at_)) < text_.size() && Peek() != kGroupEnd) {
            if (Peek() != kGroupStart) {
                ReadCommand();
            } else {
                ++open;
                ++at_;
            }
        }
        // The first "}" ends the group, however many were opened.
        for (; open > 0 && CharAt(text_, SkipBlanks(text_, at_)) == kGroupEnd; --open) at_ = SkipBlanks(text_, at_) + 1;
    }

    void ReadCommand() {
        // Kept for the token and for an error, so that both point at the keyword and not at where
        // reading stopped.
        const size_t start = at_;
        if (const KeywordSpec* spec = FindKeyword(text_.substr(at_))) {
            Command command{spec->keyword, spec->traits};
            if (spec->keyword == Keyword::kLiteral ? ReadLiteral(command) : ReadArguments(*spec, command)) {
                // Fields later in the same request are recognised by the new character.
                if (command.keyword == Keyword::kFieldCharacter) chField_ = command.character;
                list_.tokens.push_back({start, std::move(command)});
                return;
            }
        }
        list_.error = RequestError{strings::kCommandError, start};
    }

    bool ReadArguments(const KeywordSpec& spec, Command& command) {
        // A number, and the level of a group, may be written against the keyword.
        while (IsAsciiLetter(Peek())) ++at_;
        // These arguments come first because TakeCommandWord below would swallow a number written
        // against the keyword, such as the 3 of "SP3".
        switch (spec.argument) {
            case Argument::kNumber: return ReadCommandNumber(spec.limit, command.number, command.relative);
            case Argument::kMargins:
                // The numbers must be read in this order, and equal ones are refused.
                return ReadCommandNumber(spec.limit, command.number, command.relative) &&
                       ReadCommandNumber(spec.limit, command.secondNumber, command.relative) &&
                       command.number < command.secondNumber;
            case Argument::kLevelAndItem: ReadGroupLevel(command); return ReadFieldItem(command);
            case Argument::kLevelAndText: ReadGroupLevel(command); return ReadLiteral(command);
            default: break;
        }
        TakeCommandWord();
        switch (spec.argument) {
            case Argument::kCharacter: return ReadCharacter(command);
            case Argument::kLetter: return ReadOptionLetter(command);
            case Argument::kStyles: command.text = Peek() == kPhraseStart ? ReadPhrase(true) : TakeCommandWord(); break;
            case Argument::kTerm: return ReadOptionLetter(command) && ReadItemTerm(command.term);
            case Argument::kContext: return ReadContext(command);
            case Argument::kItem: return ReadFieldItem(command);
            case Argument::kItems: return ReadFieldItems(command);
            default: break;
        }
        return true;
    }

    // The rest of the word, which a "}" ends too; passes the blanks behind it.
    std::string_view TakeCommandWord() {
        const std::string_view word = TakeUpTo(std::min(WordEnd(text_, at_), text_.find(kGroupEnd, at_)));
        at_ = SkipBlanks(text_, at_);
        return word;
    }

    bool AtGroupEnd() const { return at_ == text_.size() || Peek() == kGroupEnd; }

    // Skips whatever stands before the first digit, but fails at the end of the group. A plus
    // directly before the number, or with one blank between, makes it relative. The rest of the
    // word is passed, so a second number can follow.
    bool ReadCommandNumber(int limit, int& number, bool& relative) {
        while (!AtGroupEnd() && !IsDigit(Peek())) ++at_;
        if (AtGroupEnd()) return false;
        const std::string_view before = text_.substr(0, at_);
        relative = before.ends_with('+') || before.ends_with("+ ");
        number = ReadDigits(text_, at_);
        TakeCommandWord();
        return number <= limit;
    }

    void ReadGroupLevel(Command& command) {
        at_ = SkipBlanks(text_, at_);
        // At most one digit is read, and a missing level or 0 becomes 1, since CheckBreaks takes
        // level 0 for no break.
        command.number = std::max(ReadDigits(text_, at_, 1), 1);
        at_ = SkipBlanks(text_, at_);
    }

    // One blank before the closing quote is not part of the text, since output adds its own.
    bool ReadLiteral(Command& command) {
        const char quote = Peek();
        if (!IsQuote(quote)) return false;
        ++at_;
        // Without a closing quote the text ends with the line.
        command.text = TakeUpTo(std::min(text_.find(quote, at_), EndOfLine(text_, at_)));
        // Two or more blanks at the end are kept as they are.
        if (command.text.ends_with(' ') && !command.text.ends_with("  ")) command.text.pop_back();
        if (Peek() == quote) ++at_;
        return true;
    }

    bool ReadCharacter(Command& command) {
        // The check comes first because an empty word has no front. At the end of the group only
        // the line character has a default; the field character stays 0 and is refused.
        if (!AtGroupEnd()) command.character = TakeCommandWord().front();
        else if (command.keyword == Keyword::kLineCharacter) command.character = kDefaultLineCharacter;
        return command.character != 0;
    }

    // A lone colon gives empty options, no colon gives nothing; ReadContext tells the two apart.
    std::optional<std::string_view> ReadOptions() {
        return Peek() == kOptionMark ? std::optional(TakeCommandWord().substr(1)) : std::nullopt;
    }

    bool ReadOptionLetter(Command& command) {
        // Without options the letter is 0, which is accepted except for DATE, where it becomes N
        // and any other letter must be a date code.
        command.character = FoldChar(CharAt(ReadOptions().value_or(""), 0));
        if (command.keyword != Keyword::kDate) return true;
        if (command.character == 0) command.character = 'N';
        return IsDateCode(command.character);
    }

    bool ReadItemTerm(Term& term) {
        const std::string_view written = Peek() == kPhraseStart ? ReadPhrase(true) : TakeCommandWord();
        at_ = SkipBlanks(text_, at_);
        term = MakePhraseTerm(written);
        if (written.ends_with(chField_)) MakeFieldTerm(term, FieldMode::kField);
        // An empty phrase is refused here, while outside braces it is kept as "[]".
        return !written.empty();
    }

    bool ReadFieldItem(Command& command) {
        std::optional<FieldItem> item = ParseItemOptions(ReadOptions().value_or(""));
        // A missing width compares as less than any number, so it passes.
        if (!item || (command.keyword == Keyword::kTotal && item->digits > kMostDecimals)) return false;
        if (!item->fromStartUpTo) {
            Term term;
            if (!ReadItemTerm(term)) return false;
            // The options stand before the term in the text but can only be applied to it once it
            // is read.
            SetItemTerm(*item, std::move(term));
        }
        command.items.push_back(std::move(*item));
        return true;
    }

    bool ReadFieldItems(Command& command) {
        // Needs at least one item and reads on to the end of the group; one bad item refuses the
        // whole command.
        while (ReadFieldItem(command))
            if (AtGroupEnd()) return true;
        return false;
    }

    bool ReadContext(Command& command) {
        const std::optional<std::string_view> options = ReadOptions();
        const std::optional<ContextSpec> spec = ParseContextOptions(options.value_or(""));
        if (!spec) return false;
        command.context = *spec;
        // Only this anchor is followed by a term.
        if (spec->anchor != ContextSpec::kAtTerm) return true;
        if (!ReadItemTerm(command.term)) return false;
        if (!options && command.term.bFieldMode == FieldMode::kField) {
            const int width = command.keyword == Keyword::kShow ? kBareFieldWidth : kWholeLine;
            command.context = {.unit = ContextSpec::kField, .count = width, .before = false};
        }
        return true;
    }

    std::string_view text_;
    char chField_;
    bool literal_;
    size_t at_ = 0;
    TokenList list_;
};

}  // namespace

TokenList ReadRequestTokens(std::string_view request, char fieldCharacter, bool literal) {
    return Lexer(request, fieldCharacter, literal).Read();
}

}  // namespace search
