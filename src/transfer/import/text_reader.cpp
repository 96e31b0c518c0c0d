#include "transfer/import/text_reader.h"

#include <algorithm>

#include "base/charset.h"
#include "store/file/file_errors.h"
#include "transfer/import/strings.h"
#include "transfer/transfer_state.h"

namespace {

constexpr size_t kEndLength = 8;  // enough for two NULs and an end-of-file mark in any encoding

constexpr bool IsContinuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

size_t SequenceLength(char lead) {
    const auto byte = static_cast<uint8_t>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    return byte >= 0xC0 ? 2 : 1;
}

// Before a character whose bytes go on past the end.
size_t Utf8Cut(std::string_view bytes) {
    for (size_t back = 1; back <= std::min<size_t>(4, bytes.size()); ++back) {
        const size_t lead = bytes.size() - back;
        if (IsContinuation(bytes[lead])) continue;
        return SequenceLength(bytes[lead]) > back ? lead : bytes.size();
    }
    return bytes.size();
}

// Before a unit cut in two, or the first of a pair of surrogates.
size_t Utf16Cut(std::string_view bytes, bool bigEndian) {
    constexpr uint8_t kFirstHighSurrogate = 0xD8, kFirstLowSurrogate = 0xDC;
    size_t cut = bytes.size() & ~size_t{1};
    if (cut < 2) return cut;
    const auto high = static_cast<uint8_t>(bytes[cut - (bigEndian ? 2 : 1)]);
    return high >= kFirstHighSurrogate && high < kFirstLowSurrogate ? cut - 2 : cut;
}

}  // namespace

ImportTextReader::ImportTextReader(const File& file, LegacyCharset legacy, size_t window)
    : file_(file), legacy_(legacy), window_(std::max<size_t>(window, kEndLength)), size_(file.Size()) {
    const TextMark mark = FindTextMark(Read(0, std::min<uint64_t>(size_, kEndLength)));
    if (mark.length > 0) {
        marked_ = true;
        encoding_ = mark.encoding;
        position_ = mark.length;
    }
    // In UTF-16 the end is taken whole units from the mark.
    uint64_t start = std::max<uint64_t>(size_ - std::min<uint64_t>(size_, kEndLength), position_);
    if (encoding_ == TextEncoding::kUtf16Little || encoding_ == TextEncoding::kUtf16Big)
        start += (start - position_) & 1;
    const std::string end = Read(start, size_ - start);
    std::vector<size_t> unheld;
    end_ = encoding_ == TextEncoding::kAscii ? end : DecodeText(end, encoding_, legacy_, unheld);
    if (end_.ends_with(kEndOfFileMark)) end_.pop_back();
}

std::string ImportTextReader::Read(uint64_t position, size_t length) const {
    std::string bytes(length, '\0');
    const std::optional<size_t> count = file_.ReadAt(position, bytes);
    if (!count) ThrowFileError(strings::kReadOperation, szTransferPath);
    bytes.resize(*count);
    return bytes;
}

// Whether all that follows is UTF-8, each window cut before a character that goes on in the next.
TextEncoding ImportTextReader::EncodingOfRest() const {
    for (uint64_t at = position_; at < size_;) {
        std::string bytes = Read(at, std::min<uint64_t>(window_, size_ - at));
        if (bytes.empty()) break;
        if (at + bytes.size() < size_) bytes.resize(Utf8Cut(bytes));
        if (!IsValidUtf8(bytes)) return TextEncoding::kLegacy;
        at += bytes.size();
    }
    return TextEncoding::kUtf8;
}

size_t ImportTextReader::CharacterCut(std::string_view bytes) const {
    switch (encoding_) {
        case TextEncoding::kUtf8: return Utf8Cut(bytes);
        case TextEncoding::kUtf16Little:
        case TextEncoding::kUtf16Big: return Utf16Cut(bytes, encoding_ == TextEncoding::kUtf16Big);
        default: return bytes.size();
    }
}

std::optional<std::string> ImportTextReader::Next(std::vector<size_t>& unheld) {
    if (AtEnd()) return {};
    std::string bytes = Read(position_, std::min<uint64_t>(window_, size_ - position_));
    // The file has changed under the import: what is there is all there is.
    if (bytes.empty()) size_ = position_;
    // Bytes beyond ASCII decide how the whole file is read; until then, every way reads it alike.
    if (!marked_ && encoding_ == TextEncoding::kAscii && EncodingOfUnmarked(bytes) != TextEncoding::kAscii)
        encoding_ = EncodingOfRest();
    if (position_ + bytes.size() < size_) bytes.resize(std::max<size_t>(CharacterCut(bytes), 1));
    position_ += bytes.size();
    const size_t first = unheld.size();
    std::string text =
        encoding_ == TextEncoding::kAscii ? std::move(bytes) : DecodeText(bytes, encoding_, legacy_, unheld);
    for (size_t n = first; n < unheld.size(); ++n) unheld[n] += decoded_;
    if (AtEnd() && text.ends_with(kEndOfFileMark)) text.pop_back();
    decoded_ += text.size();
    return text;
}
