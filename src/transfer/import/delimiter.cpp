/*
 * Converts between a DocumentDelimiter and the form in which the file keeps it: a few settings and
 * a line count in the header, and for a string a separate record whose address the header holds.
 * Reading tests the settings in a fixed order and the first that applies wins, so storing must
 * clear what would win wrongly. A station that holds the file read-only keeps its string in
 * doc.ownDelimiterRecord instead, which reading prefers to the file's record.
 */
#include "transfer/import/delimiter.h"

#include <fmt/format.h>

#include <array>

#include "base/bytes.h"
#include "platform/controls.h"
#include "store/file/block_io.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "transfer/import/strings.h"

namespace {

// The record is a length byte, the remove flag and the text.
DocumentDelimiter DecodeDelimiterString(std::string_view record) {
    // The bytes 3, 1, "END" give the text END, to be removed. A length of 0 gives no delimiter,
    // whatever the flag says.
    ByteReader reader(record);
    const size_t length = reader.U8();
    const bool remove = reader.U8() != 0;
    const std::string_view text = reader.Bytes(length);
    if (text.empty()) return {};
    return {.kind = DocumentDelimiter::kString, .text = std::string(text), .remove = remove};
}

DocumentDelimiter ReadDelimiterString(FileAddress address) {
    // The length is known only after reading, so room is made for the longest record, 2 + 255 =
    // 257 bytes. The decoder ignores what follows the text.
    std::array<char, 2 + UINT8_MAX> record;
    return DecodeDelimiterString({record.data(), ReadFileBlock(address, record)});
}

std::string EncodeDelimiterString(const DocumentDelimiter& delimiter) {
    // The cut keeps the size within its one byte; a length of 256 would be stored as 0.
    const std::string text = delimiter.text.substr(0, DocumentDelimiter::kMaxTextLength);
    return std::string{static_cast<char>(text.size()), delimiter.remove} + text;
}

// Over the record at `address` when there is one and the text is no longer than its own. Returns where it now lies.
FileAddress StoreDelimiterString(const DocumentDelimiter& delimiter, FileAddress address) {
    const std::string record = EncodeDelimiterString(delimiter);
    // The 2 is the length byte and the flag. A text of 10 can be replaced in place by one of 10 or
    // fewer, while 11 goes to a new block. A shorter text also lowers the length compared next
    // time.
    if (address == 0 || ReadDelimiterString(address).text.size() < record.size() - 2) return AppendFileBlock(record);
    WriteFileBlock(address, record);
    return address;
}

std::string Describe(const DocumentDelimiter& delimiter) {
    switch (delimiter.kind) {
        case DocumentDelimiter::kPageBreak: return strings::kPageBreakDelimiter;
        case DocumentDelimiter::kBlankLine: return strings::kBlankLineDelimiter;
        case DocumentDelimiter::kString: return strings::kStringDelimiter;
        case DocumentDelimiter::kLineCount: return fmt::format(strings::kLinesDelimiter, delimiter.lineLimit);
        default: return strings::kNoDelimiter;
    }
}

}  // namespace

DocumentDelimiter ReadDocumentDelimiter() {
    const ImportSettings& settings = doc.header.importSettings;
    if (!doc.header.fTextDelimited || settings.delimiterKind == header::kNoDelimiter) return {};
    if (settings.delimiterKind == header::kDelimitByPageBreak) return {.kind = DocumentDelimiter::kPageBreak};
    if (!settings.byCountOrString) return {.kind = DocumentDelimiter::kBlankLine};
    // A string and a line count share the byCountOrString flag, so a count is reached only when
    // neither string record exists.
    if (!doc.ownDelimiterRecord.empty()) return DecodeDelimiterString(doc.ownDelimiterRecord);
    if (doc.header.delimiterString != 0) return ReadDelimiterString(doc.header.delimiterString);
    if (settings.ignoreLineCount || settings.lineCount == 0) return {};
    return {.kind = DocumentDelimiter::kLineCount, .lineLimit = settings.lineCount};
}

bool StoreDocumentDelimiter(const DocumentDelimiter& delimiter) {
    const bool byString = delimiter.kind == DocumentDelimiter::kString && !delimiter.text.empty();
    const bool byCount = delimiter.kind == DocumentDelimiter::kLineCount && delimiter.lineLimit > 0;
    // A station that holds the file read-only keeps its choice to itself, and the record that others read as it was.
    const bool ownChoice = IsHeldReadOnly(doc);
    if (byString && !ownChoice && !CheckDiskSpace()) return false;
    doc.ownDelimiterRecord = ownChoice && byString ? EncodeDelimiterString(delimiter) : "";
    return ChangeFileHeader([&](FileHeader& file) {
        // Just `state` is carried over; the former kind, count and flags are dropped.
        ImportSettings settings{.state = file.importSettings.state, .byCountOrString = byString || byCount};
        if (byCount) settings.lineCount = std::min(delimiter.lineLimit, DocumentDelimiter::kMaxLineCount);
        if (delimiter.kind == DocumentDelimiter::kPageBreak) settings.delimiterKind = header::kDelimitByPageBreak;
        else if (byString || byCount || delimiter.kind == DocumentDelimiter::kBlankLine)
            settings.delimiterKind = header::kDelimitByText;
        // A leftover address would be read before the count and hide a newly chosen line count.
        if (!byString) file.delimiterString = 0;
        else if (!ownChoice) file.delimiterString = StoreDelimiterString(delimiter, file.delimiterString);
        file.importSettings = settings;
        file.fTextDelimited = true;
    });
}

void ShowDelimiterSetting(Window dialog) {
    SetText(dialog, kDelimiterDescriptionControl, Describe(ReadDocumentDelimiter()));
}
