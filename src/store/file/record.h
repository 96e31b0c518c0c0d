#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/file/file_header.h"

// The framing of a record: head, text, a 0, and the attribute trailer. Nothing here touches a file.

constexpr size_t kRecordHeadSize = 9;
constexpr size_t kMaxRecordBody = 1620;  // text, its 0 and the trailer
constexpr size_t kMaxRecordSize = kRecordHeadSize + kMaxRecordBody;
constexpr size_t kMinRecordSize = kRecordHeadSize + 1;

// Offsets in a record.
constexpr FileAddress kNextLinkOffset = 0, kPreviousLinkOffset = 4, kFlagsOffset = 8;

enum RecordFlag : uint8_t {
    kRecordDeleted = 0x01,  // on every record of the document
    kRecordFirst = 0x02,
    kRecordInUse = 0x04,  // the document lock, on the first record
    kRecordLast = 0x08,
    kRecordOldForm = 0x10,  // an old-layout record whose text begins with ':'
    kRecordChanged = 0x20,  // lately rewritten by a station, on the first record
    kWholeDocument = kRecordFirst | kRecordLast,
};

// The codes of record text. 2 to kMaxShortBlankRun stand for that many blanks, and bytes from 32 up for themselves.
constexpr char kFillerByte = 1;  // pads a shortened text
constexpr char kMaxShortBlankRun = 26;
constexpr char kBlankRunEscape = 27;  // the next byte counts the blanks
constexpr char kLineEnd = 28;

struct RecordHead {
    FileAddress next = 0, previous = 0;
    uint8_t flags = kWholeDocument;
    bool filler = false;  // the text is all padding: a spare record, a moved one's old place, or an emptied one

    bool IsDeleted() const { return flags & kRecordDeleted; }
    bool IsFirst() const { return flags & kRecordFirst; }
    bool IsLast() const { return flags & kRecordLast; }
    bool StartsLiveDocument() const { return IsFirst() && !IsDeleted(); }

    // Whether this is the place that a record has left. Its next link leads to the record.
    bool HasMoved() const { return filler && previous == 0 && next != 0 && IsLast(); }
};

// A view of a record's bytes.
struct Record : RecordHead {
    // Without its padding, and its last line without a line end. The byte behind it is 0 or kFillerByte.
    std::string_view text = "";
    std::string_view groups;  // the trailer without its length prefix
    size_t bodyLength = 1;    // what it takes up in the file behind its head
    // As parsed: how many bytes at the text's start are known to hold no blank code. The pass that finds the text's
    // end finds that too, and spares whoever writes the blanks out a second one. Not kept up when `text` is changed.
    size_t codeFreeLength = 0;
};

enum class RecordState {
    kSound,
    kIncomplete,  // the bytes end before the record does; it has what text there is, and no groups
    kTooLong,     // its groups are left out, and its text is cut if that alone is too long
};

// The first byte at or behind `at` below kLineEnd: a blank code, padding or the 0 that ends the text. The size when
// there is none.
size_t FindCodeByte(std::string_view bytes, size_t at);

// Measures the record that `bytes` (unscrambled) begin with. Unless it is sound, no 0 need follow its text.
RecordState ParseRecord(std::string_view bytes, bool oldLayout, Record& record);

// The length of a trailer with its prefix, and of a whole record body.
constexpr size_t TrailerLength(size_t groupBytes) { return groupBytes + (groupBytes < 126 ? 1 : 2); }
constexpr size_t RecordBodyLength(size_t textBytes, size_t groupBytes) {
    return textBytes + 1 + TrailerLength(groupBytes);
}

// Append the stored forms. The text is padded so that the body takes up at least `minimumLength` bytes.
void AppendRecordHead(std::string& to, const RecordHead& head);
void AppendRecordBody(std::string& to, std::string_view text, std::string_view groups, size_t minimumLength = 0);
