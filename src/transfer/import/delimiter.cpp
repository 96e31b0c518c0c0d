#include "transfer/import/delimiter.h"

#include <array>

#include "base/bytes.h"
#include "store/file/block_io.h"
#include "store/lines/document_state.h"

namespace {

// The record is a length byte, the remove flag and the text.
DocumentDelimiter ReadDelimiterString(FileAddress address) {
    std::array<char, 2 + UINT8_MAX> record;
    ByteReader reader({record.data(), ReadFileBlock(address, record)});
    const size_t length = reader.U8();
    const bool remove = reader.U8() != 0;
    const std::string_view text = reader.Bytes(length);
    if (text.empty()) return {};
    return {.kind = DocumentDelimiter::kString, .text = std::string(text), .remove = remove};
}

}  // namespace

DocumentDelimiter ReadDocumentDelimiter() {
    const ImportSettings& settings = doc.header.importSettings;
    if (!doc.header.fTextDelimited || settings.delimiterKind == header::kNoDelimiter) return {};
    if (settings.delimiterKind == header::kDelimitByPageBreak) return {.kind = DocumentDelimiter::kPageBreak};
    if (!settings.byCountOrString) return {.kind = DocumentDelimiter::kBlankLine};
    if (doc.header.delimiterString != 0) return ReadDelimiterString(doc.header.delimiterString);
    if (settings.ignoreLineCount || settings.lineCount == 0) return {};
    return {.kind = DocumentDelimiter::kLineCount, .lineLimit = settings.lineCount};
}
