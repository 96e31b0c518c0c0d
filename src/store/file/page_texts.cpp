#include <limits>

#include "store/file/block_io.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "store/lines/record_text.h"

namespace {

void WritePageText(std::string_view text, StoredText& place) {
    if (text.empty()) {
        place = {};
        return;
    }
    constexpr size_t kLongestText = std::numeric_limits<decltype(place.length)>::max() - 1;
    const std::string stored = TextToRecordText(text).substr(0, kLongestText) + '\0';
    if (stored.size() > place.length || place.address < kFileHeaderSize) place.address = AppendBlock(stored);
    else WriteBlockAt(place.address, stored);
    place.length = static_cast<uint16_t>(stored.size());
}

std::string ReadPageText(const StoredText& place) {
    if (place.address < kFileHeaderSize) return {};
    std::string stored(place.length, '\0');
    stored.resize(ReadBlockAt(place.address, stored));
    return RecordTextToText(stored);
}

}  // namespace

// A station that holds the file read-only has only the texts that it read when it opened the file, even while it may
// write what it adds; they are not its to store.
bool WritePageHeaderFooter() {
    if (IsHeldReadOnly(doc) || doc.header.IsOldLayout()) return false;
    FileUpdate update;
    if (!update) return false;
    WritePageText(doc.hHeaderTextFile, doc.header.pageHeader);
    WritePageText(doc.hFooterTextFile, doc.header.pageFooter);
    update.Commit();
    return true;
}

void LoadHeaderFooterTexts() {
    doc.hHeaderTextFile = ReadPageText(doc.header.pageHeader);
    doc.hFooterTextFile = ReadPageText(doc.header.pageFooter);
}
