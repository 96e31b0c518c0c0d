#include "store/file/record.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/byte_block.h"
#include "base/bytes.h"

namespace {

constexpr size_t kLongestText = kMaxRecordBody - RecordBodyLength(0, 0);
constexpr char kLongPrefixMark = 0x80;
constexpr uint16_t kBothMarks = 0x8080;

// The old layout keeps the flags in an escape at the text's start, if anywhere. Returns the length of that escape.
size_t ReadOldFlags(std::string_view body, Record& record) {
    if (body.size() >= 2 && body[0] == kBlankRunEscape && body[1] < kBlankRunEscape) {
        record.flags = body[1];
        return 2;
    }
    record.flags = body.starts_with(':') ? kWholeDocument | kRecordOldForm : kWholeDocument;
    return 0;
}

std::string_view WithoutPadding(std::string_view text) {
    if (text.ends_with(kFillerByte)) text = text.substr(0, text.find(kFillerByte));
    return text;
}

// `trailer` runs to the end of what was read; record.bodyLength counts the text and its 0 so far.
RecordState ParseTrailer(std::string_view trailer, Record& record) {
    if (trailer.empty()) return RecordState::kIncomplete;
    size_t prefix = 1, length = std::max<size_t>(trailer[0], 1);
    if (trailer[0] & kLongPrefixMark) {
        prefix = 2;
        if (trailer.size() < prefix) return RecordState::kIncomplete;
        length = GetU16(trailer.data());
        if (trailer[1] & kLongPrefixMark) length &= ~kBothMarks;
    }
    if (length < prefix || record.bodyLength + length > kMaxRecordBody) {
        record.bodyLength += 1;
        return RecordState::kTooLong;
    }
    if (length > trailer.size()) return RecordState::kIncomplete;
    record.groups = trailer.substr(prefix, length - prefix);
    record.bodyLength += length;
    return RecordState::kSound;
}

// Most records of the new layout: text without a code, its 0 and no groups. `code` is the first byte below kLineEnd.
// The text is then neither padding nor padded, and runs to the 0.
bool ParseCommonBody(std::string_view body, size_t code, Record& record) {
    if (code == 0 || code > kLongestText || code + 1 >= body.size()) return false;
    if (body[code] != '\0' || body[code + 1] != '\0') return false;
    record.filler = false;
    record.text = body.substr(0, code);
    record.groups = body.substr(code + 2, 0);
    record.bodyLength = RecordBodyLength(code, 0);
    record.codeFreeLength = code;
    return true;
}

// Where the text of a body may run, with room for one byte more: what is longer is cut.
std::string_view TextArea(std::string_view body, size_t start) { return body.substr(0, kLongestText + start + 1); }

// The whole parse of a body whose text begins at `start` and whose first byte below kLineEnd is at `code`. Out of
// line, so that the common record is parsed without what this needs.
[[gnu::noinline]] RecordState ParseBody(std::string_view body, size_t start, size_t code, bool oldLayout,
                                        Record& record) {
    const size_t longestText = kLongestText + start;
    const std::string_view area = TextArea(body, start);
    const size_t end = code < area.size() && area[code] == '\0' ? code : area.find('\0', code);
    const std::string_view text = area.substr(start, std::min(end, longestText) - start);

    // The place that an empty record has left has no room for padding, so its links alone tell.
    record.filler = text.empty() ? record.previous == 0 && record.next != 0 && record.IsLast() : text[0] == kFillerByte;
    record.text = record.filler ? text.substr(0, 0) : WithoutPadding(text);
    record.codeFreeLength = std::min(code - start, record.text.size());
    record.bodyLength = start + text.size() + 1;
    if (end == area.npos) return area.size() > longestText ? RecordState::kTooLong : RecordState::kIncomplete;
    return oldLayout ? RecordState::kSound : ParseTrailer(body.substr(end + 1), record);
}

void AppendTrailer(std::string& to, std::string_view groups) {
    const auto length = static_cast<uint16_t>(TrailerLength(groups.size()));
    if (groups.empty()) to += '\0';
    else if (length == groups.size() + 1) to += static_cast<char>(length);
    else AppendU16(to, length & kLongPrefixMark ? length : length | kBothMarks);
    to += groups;
}

}  // namespace

size_t FindCodeByte(std::string_view bytes, size_t at) {
    const size_t end = bytes.size();
#ifdef __SSE2__
    // Most text runs for hundreds of bytes without a code, so four blocks are tested at once through their smallest
    // bytes, and the block that holds the code is looked for only then.
    constexpr size_t kBlock = sizeof(ByteBlock);
    const __m128i highestCode = _mm_set1_epi8(kLineEnd - 1);
    const auto load = [&](size_t block) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&bytes[block])); };
    const auto codeLanes = [&](__m128i block) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, highestCode), block)));
    };
    for (; at + 4 * kBlock <= end; at += 4 * kBlock) {
        const __m128i least = _mm_min_epu8(_mm_min_epu8(load(at), load(at + kBlock)),
                                           _mm_min_epu8(load(at + 2 * kBlock), load(at + 3 * kBlock)));
        if (codeLanes(least) != 0) break;
    }
    for (; at + kBlock <= end; at += kBlock)
        if (const uint32_t lanes = codeLanes(load(at))) return at + std::countr_zero(lanes);
    // The last few bytes, through the block that ends with them.
    if (at < end && end >= kBlock) {
        const uint32_t lanes = codeLanes(load(end - kBlock)) >> (at - (end - kBlock));
        return lanes != 0 ? at + std::countr_zero(lanes) : end;
    }
#else
    at = FindInBlocks(at, end, [&](size_t block) { return LoadByteBlock(&bytes[block]) < kLineEnd; });
#endif
    while (at < end && bytes[at] >= kLineEnd) ++at;
    return at;
}

RecordState ParseRecord(std::string_view bytes, bool oldLayout, Record& record) {
    if (bytes.size() < kMinRecordSize) {
        record = {};
        return RecordState::kIncomplete;
    }
    // Each field is set below; only the groups may be left out.
    record.next = GetU32(&bytes[kNextLinkOffset]);
    record.previous = GetU32(&bytes[kPreviousLinkOffset]);
    record.flags = bytes[kFlagsOffset];
    record.groups = {};

    const std::string_view body = bytes.substr(kRecordHeadSize);
    if (oldLayout) {
        const size_t start = ReadOldFlags(body, record);
        return ParseBody(body, start, FindCodeByte(TextArea(body, start), start), true, record);
    }
    const size_t code = FindCodeByte(TextArea(body, 0), 0);
    return ParseCommonBody(body, code, record) ? RecordState::kSound : ParseBody(body, 0, code, false, record);
}

void AppendRecordHead(std::string& to, const RecordHead& head) {
    AppendU32(to, head.next);
    AppendU32(to, head.previous);
    to += static_cast<char>(head.flags);
}

void AppendRecordBody(std::string& to, std::string_view text, std::string_view groups, size_t minimumLength) {
    const size_t length = RecordBodyLength(text.size(), groups.size());
    to.append(text).append(std::max(length, minimumLength) - length, kFillerByte) += '\0';
    AppendTrailer(to, groups);
}
