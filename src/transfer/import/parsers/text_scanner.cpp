/*
 * Cuts text into pieces, each with the kind of end that follows it. Next runs over the characters,
 * stops at those that mayEndPiece_ marks, and lets TakeEnd decide whether an end really begins
 * there and move past it. When the text comes through Append, an end is judged only once enough of
 * what follows is held; until then Next goes back to the start of the piece and gives nothing.
 */
#include "transfer/import/parsers/text_scanner.h"

#include <algorithm>

#include "base/text.h"
#include "transfer/import/parsers/plain_text.h"

namespace {

constexpr std::string_view kTwoNuls{"\0\0", 2};

bool IsNumber(std::string_view word) { return !word.empty() && std::ranges::all_of(word, IsDigit); }

}  // namespace

TextScanner::TextScanner(std::string_view text, const DocumentDelimiter& delimiter)
    : text_(text), delimiter_(delimiter) {
    Prepare(text);
}

TextScanner::TextScanner(const DocumentDelimiter& delimiter, std::string_view end) : delimiter_(delimiter) {
    // Makes Next wait for Append instead of taking the empty text for all there is.
    last_ = false;
    Prepare(end);
}

void TextScanner::Prepare(std::string_view end) {
    // The end of the text tells what a NUL means: after two, a single NUL ends a record and a pair
    // a document; after one, each NUL or pair ends a document; with none, NULs are text.
    if (end.ends_with('\0')) nuls_ = end.ends_with(kTwoNuls) ? Nuls::kEndRecords : Nuls::kEndDocuments;
    mayEndPiece_['\r'] = mayEndPiece_['\n'] = true;
    mayEndPiece_['\0'] = nuls_ != Nuls::kText;
    mayEndPiece_['\f'] = delimiter_.kind == DocumentDelimiter::kPageBreak;
    // A delimiter that begins with a line end may match either line end byte, and both are marked
    // above.
    if (!delimiter_.text.empty()) mayEndPiece_[delimiter_.text.front()] = true;
}

void TextScanner::Append(std::string_view more, bool last) {
    held_.erase(0, position_);
    dropped_ += position_;
    // The mark moves with the text: with a position of 100, a kept delimiter that ended at 103 now
    // ends at 3.
    keptUntil_ -= std::min(keptUntil_, position_);
    position_ = 0;
    held_.append(more);
    // Set anew each time, as erasing and appending may move the characters.
    text_ = held_;
    last_ = last;
}

// Whether what follows the position is there, as far as the end that may begin there can reach: the two bytes of a
// line end or of two NULs, the delimiter with each of its line ends in two bytes, and a run of blank lines.
bool TextScanner::SeesFarEnough() const {
    if (last_) return true;
    // A delimiter of 3 characters needs 2 * 3 + 2 = 8 bytes.
    const size_t reach = 2 * delimiter_.text.size() + 2;
    size_t from = position_;
    if (delimiter_.kind == DocumentDelimiter::kBlankLine && IsLineEndByte(text_[from]))
        from = SkipLineEnds(text_, from);
    return from + reach < text_.size();
}

std::optional<TextPiece> TextScanner::Next() {
    if (done_) return {};
    const size_t start = position_;
    for (; position_ < text_.size(); ++position_) {
        if (!mayEndPiece_[text_[position_]]) continue;
        if (!SeesFarEnough()) break;
        // Cut before TakeEnd, which moves the position past the end.
        const std::string_view piece = text_.substr(start, position_ - start);
        if (const auto end = TakeEnd()) return TextPiece{piece, *end};
    }
    if (!last_) {
        position_ = start;  // scanned again once the next piece is there
        return {};
    }
    done_ = true;
    return TextPiece{text_.substr(start), TextPiece::kDocument};
}

std::optional<TextPiece::End> TextScanner::TakeEnd() {
    // A delimiter that stays in the text opens the next document. The position does not move then,
    // so without keptUntil_ the same delimiter would match again for ever.
    if (const size_t length = position_ < keptUntil_ ? 0 : MatchDelimiterString()) {
        if (delimiter_.remove) position_ += length;
        else keptUntil_ = position_ + length;
        return TextPiece::kDocument;
    }
    const char byte = text_[position_];
    if (IsLineEndByte(byte)) return TakeLineEnd();
    if (byte == '\0' && nuls_ != Nuls::kText) return TakeNuls();
    if (byte != '\f' || delimiter_.kind != DocumentDelimiter::kPageBreak) return {};
    ++position_;
    return TextPiece::kDocument;
}

TextPiece::End TextScanner::TakeLineEnd() {
    position_ += LineEndLength(text_.substr(position_));
    if (delimiter_.kind != DocumentDelimiter::kBlankLine || LineEndLength(text_.substr(position_)) == 0)
        return TextPiece::kLine;
    position_ = SkipLineEnds(text_, position_);
    return TextPiece::kDocument;
}

TextPiece::End TextScanner::TakeNuls() {
    const bool two = text_.substr(position_).starts_with(kTwoNuls);
    position_ += two ? kTwoNuls.size() : 1;
    // Here only the delimiter or the line count parts documents, so the NULs are dropped and the
    // line goes on.
    if (delimiter_.kind == DocumentDelimiter::kString || delimiter_.kind == DocumentDelimiter::kLineCount)
        return TextPiece::kNothing;
    return two || nuls_ == Nuls::kEndDocuments ? TextPiece::kDocument : TextPiece::kRecord;
}

// How many bytes of the text it takes up, or 0. A line end in the string stands for any kind of line end.
size_t TextScanner::MatchDelimiterString() const {
    std::string_view wanted = delimiter_.text, rest = text_.substr(position_);
    while (!wanted.empty()) {
        const size_t wantedEnd = LineEndLength(wanted), foundEnd = LineEndLength(rest);
        // A wanted LF before "--" matches CR LF before "--", and the result is then 4, the bytes
        // found and not the 3 wanted. An empty delimiter gives 0, which is no match.
        if (wantedEnd > 0 ? foundEnd == 0 : !rest.starts_with(wanted.front())) return 0;
        wanted.remove_prefix(std::max<size_t>(wantedEnd, 1));
        rest.remove_prefix(std::max<size_t>(foundEnd, 1));
    }
    return text_.size() - position_ - rest.size();
}

bool IsLexisHeaderLine(std::string_view line) {
    enum Word { kLevel, kLevelNumber, kDash, kNumber, kOf, kTotal, kItems, kWordCount };
    constexpr std::string_view kFirstWord = "LEVEL";
    const size_t start = line.find(kFirstWord);
    if (start == line.npos) return false;
    std::vector<std::string> words = Split(line.substr(start, UINT8_MAX), ' ');
    // Missing words become empty ones, so that each index below exists.
    words.resize(kWordCount);
    if (words[kLevel] != kFirstWord || !IsNumber(words[kLevelNumber]) || !words[kDash].starts_with('-') ||
        !IsNumber(words[kNumber]) || !EqualsIgnoringCase(words[kOf], "of") || !IsNumber(words[kTotal]))
        return false;
    // A last word that begins with S or D must be the whole word; another one, or none, is let
    // through.
    for (const std::string_view items : {"STORIES", "DOCUMENTS"})
        if (StartsWithIgnoringCase(words[kItems], items.substr(0, 1))) return EqualsIgnoringCase(words[kItems], items);
    return true;
}
