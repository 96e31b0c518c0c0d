#include <limits>

#include "store/file/block_io.h"
#include "store/file/document_file.h"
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

bool WritePageHeaderFooter() {
    if (doc.fReadOnly || doc.header.IsOldLayout()) return false;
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
