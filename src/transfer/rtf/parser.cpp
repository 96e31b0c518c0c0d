#include "transfer/rtf/parser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/charset.h"
#include "base/text.h"

namespace rtf {
namespace {

// Groups nested deeper share the state of the one at this depth, so that braces alone cannot use up memory.
constexpr size_t kMaxRememberedDepth = 1000;

constexpr char16_t kFirstLowSurrogate = 0xDC00, kLastLowSurrogate = 0xDFFF;
constexpr char16_t kBullet = 0x2022;

// We have no symbol fonts. Of their codes, these are the marks that lists take from them (0x95 where the writer names
// no font), and in none of those fonts a letter; they are shown as bullets.
constexpr std::array<uint8_t, 5> kListMarkCodes{0x95, 0xA7, 0xB7, 0xD8, 0xFC};
constexpr char kAnsiBullet = '\x95';

bool IsListMarkCode(unsigned code) { return std::ranges::find(kListMarkCodes, code) != kListMarkCodes.end(); }

// A symbol font's character in Unicode is its code in a private range.
constexpr char16_t kFirstSymbolFontCode = 0xF000, kLastSymbolFontCode = 0xF0FF;

bool IsListMark(char16_t unit) {
    return unit >= kFirstSymbolFontCode && unit <= kLastSymbolFontCode && IsListMarkCode(unit - kFirstSymbolFontCode);
}

ControlWord LookUp(const Token& token) {
    if (token.kind == Token::kWord) return FindRtfControlWord(token.text);
    if (token.kind == Token::kSymbol) return FindRtfControlWord({&token.character, 1});
    return {};
}

// Whether a group that begins with \* and this word has something for us.
bool IsKnownDestination(Word word) {
    using enum Word;
    return word == kShape || word == kShapeContent || word == kAside || word == kBookmark || word == kLinkStart ||
           word == kLinkEnd;
}

bool IsAboutParagraphs(Word word) { return word >= Word::kParagraphDefaults && word <= Word::kPageBefore; }

int PointsFromHalfPoints(int halfPoints) {
    return halfPoints > 0 ? std::min(halfPoints / 2 + halfPoints % 2, kMaxPointSize) : kPlainSize;
}

void SetScript(Style& style, Script script, bool on) {
    if (on) style.script = script;
    else if (style.script == script) style.script = kNoScript;
}

// False when the word is not about characters.
bool ChangeStyle(Style& style, Word word, std::optional<int> argument) {
    const bool on = argument != 0;
    const int number = argument.value_or(0);
    switch (word) {
        case Word::kPlain: style = {}; break;
        case Word::kFont: style.font = number; break;
        case Word::kSize: style.size = PointsFromHalfPoints(number); break;
        case Word::kColor: style.color = number; break;
        case Word::kBackground: style.background = number; break;
        case Word::kBold: style.bold = on; break;
        case Word::kItalic: style.italic = on; break;
        case Word::kUnderline: style.underline = on; break;
        case Word::kNoUnderline: style.underline = false; break;
        case Word::kStrikeout: style.strikeout = on; break;
        case Word::kCapitals: style.capitals = on; break;
        case Word::kSuperscript: SetScript(style, kSuperscript, on); break;
        case Word::kSubscript: SetScript(style, kSubscript, on); break;
        case Word::kNoScript: style.script = kNoScript; break;
        case Word::kHidden: style.hidden = on; break;
        default: return false;
    }
    return true;
}

}  // namespace

std::optional<Element> Parser::Next() {
    if (!Peek(0)) return {};
    std::optional<Element> element = std::move(ready_.front());
    ready_.pop_front();
    return element;
}

const Element* Parser::Peek(size_t distance) {
    // A character waits while a \u follows it, which may be a combining mark that gives it its accent.
    const auto mayTakeAccent = [&] {
        return ready_.size() == distance + 1 && std::holds_alternative<char>(ready_.back().content) &&
               source_.IsUnicodeNext();
    };
    while ((ready_.size() <= distance || mayTakeAccent()) && !ended_) ReadToken();
    return distance < ready_.size() ? &ready_[distance] : nullptr;
}

void Parser::ReadToken() {
    const Token token = source_.Next();
    switch (token.kind) {
        case Token::kEnd:
            ended_ = true;
            cut_ = depth_ > 0;
            break;
        case Token::kOpen: OpenGroup(); break;
        case Token::kClose: CloseGroup(); break;
        case Token::kWord:
        case Token::kSymbol: ReadControl(token); break;
        case Token::kText: EmitText(token.character); break;
        case Token::kBinary: break;
    }
}

void Parser::OpenGroup() {
    Tokenizer ahead = source_;
    const Token first = ahead.Next();
    if (first.kind == Token::kSymbol && first.character == '*' && !IsKnownDestination(LookUp(ahead.Next()).meaning))
        return source_.SkipRtfGroup();
    if (++depth_ <= kMaxRememberedDepth) outerGroups_.push_back(group_);
    group_.aside = false;
}

void Parser::CloseGroup() {
    if (group_.aside) EmitCharacter(' ');
    if (depth_ == boxDepth_) {
        if (boxHasText_ && lastCharacter_ != ' ' && lastCharacter_ != '\n') EmitCharacter(' ');
        boxDepth_ = 0;
    }
    ended_ = depth_ <= 1;
    if (ended_ || depth_-- > kMaxRememberedDepth) return;
    group_ = outerGroups_.back();
    outerGroups_.pop_back();
}

void Parser::ReadControl(const Token& token) {
    const auto [word, character] = LookUp(token);
    const int number = token.argument.value_or(0);
    switch (word) {
        case Word::kUnknown: return;
        case Word::kShape:
        case Word::kListMark: group_.foreign = true; return;
        case Word::kShapeContent:
            group_.foreign = true;
            if (boxDepth_ == 0) {
                boxDepth_ = depth_;
                boxHasText_ = false;
            }
            return;
        case Word::kCharacter:
            // The paragraphs of a note or a box go on in the one that it stands in.
            if (character != '\n' || !group_.foreign) return EmitCharacter(character);
            if (lastCharacter_ != ' ') EmitCharacter(' ');
            return;
        case Word::kUnicode: return ReadUnicode(number);
        case Word::kFallbackLength: group_.fallbackLength = number; return;
        case Word::kAside:
            // A footnote or a text box is read where it is anchored; blanks keep it from joining its neighbours. The
            // shape around a box gives those of a box.
            group_.foreign = true;
            if (boxDepth_ > 0) return;
            group_.aside = true;
            return EmitCharacter(' ');
        default:
            if (ReadWholeGroup(word)) CloseGroup();
            else if (ChangeStyle(group_.style, word, token.argument)) return;
            else if (!group_.foreign || !IsAboutParagraphs(word)) Emit(Command{word, number});
    }
}

// False when the word names no such group.
bool Parser::ReadWholeGroup(Word word) {
    switch (word) {
        case Word::kSkippedGroup: source_.SkipRtfGroup(); break;
        case Word::kFontTable: {
            FontTable fonts = ParseRtfFontTable(source_);
            symbolFonts_.clear();
            for (const auto& [number, font] : fonts)
                if (font.symbol) symbolFonts_.insert(number);
            Emit(std::move(fonts));
            break;
        }
        case Word::kColorTable: Emit(ParseRtfColorTable(source_)); break;
        case Word::kShapeProperty:
            if (auto picture = ReadRtfShapePicture(source_)) Emit(std::move(*picture));
            break;
        case Word::kObject: Emit(ReadRtfObject(source_)); break;
        case Word::kBookmark: Emit(ReadRtfBookmark(source_)); break;
        case Word::kPicture:
            if (auto picture = ReadRtfPicture(source_)) Emit(std::move(*picture));
            break;
        case Word::kLinkStart:
            Emit(Command{Word::kLinkEnd, 0});
            if (auto link = ReadRtfLink(source_)) Emit(std::move(*link));
            break;
        default: return false;
    }
    return true;
}

void Parser::ReadUnicode(int code) {
    const auto unit = static_cast<char16_t>(code);
    // A pair of surrogates is one character, and its first half has stood for it.
    char* const last = ready_.empty() ? nullptr : std::get_if<char>(&ready_.back().content);
    const std::optional<char> accented = last && *last == lastCharacter_ ? WithAccent(*last, unit) : std::nullopt;
    if (accented) {
        *last = lastCharacter_ = *accented;
    } else if (unit < kFirstLowSurrogate || unit > kLastLowSurrogate) {
        const std::string spelling = Transliterate(IsListMark(unit) ? kBullet : unit);
        const size_t before = ready_.size();
        for (const char c : spelling) EmitCharacter(c);
        if (spelling == "?" && ready_.size() > before) ready_.back().unheld = true;
    }
    for (int skipped = 0; skipped < group_.fallbackLength; ++skipped) {
        // Some writers announce a fallback and give none: a control word is never taken for one.
        if (source_.Peek().kind != Token::kText) break;
        source_.Next();
    }
}

void Parser::EmitText(char character) {
    const bool inSymbolFont = group_.style.font && symbolFonts_.contains(*group_.style.font);
    EmitCharacter(inSymbolFont && IsListMarkCode(static_cast<uint8_t>(character)) ? kAnsiBullet : character);
}

void Parser::EmitCharacter(char character) {
    // A paragraph end stays, lest the text around it run together.
    if (group_.style.hidden && character != '\n') return;
    const bool apart = lastCharacter_ == ' ' || lastCharacter_ == '\n';
    if (boxDepth_ > 0 && !std::exchange(boxHasText_, true) && !apart) Emit(' ');
    lastCharacter_ = group_.style.capitals ? ToUpper(character) : character;
    Emit(lastCharacter_);
}

}  // namespace rtf
