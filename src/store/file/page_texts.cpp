/*
 * Stores and loads the header and footer texts of a file, each as a block whose address and length
 * are kept in the file header. Storing and refreshing run inside a file update, so that the places
 * are current and no other station writes meanwhile. A station that may not write keeps its own
 * text in memory and marks it, and loading then passes over it until LoadHeaderFooterTexts clears
 * the marks.
 */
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
    // One less than the largest length leaves room for the closing zero: with a 16-bit length,
    // 65534 bytes of text and the zero make 65535.
    constexpr size_t kLongestText = std::numeric_limits<decltype(place.length)>::max() - 1;
    const std::string stored = TextToRecordText(text).substr(0, kLongestText) + '\0';
    // A text that fits overwrites its block, a longer one goes into a new block. The length
    // shrinks with the text: after 12 bytes are written to a block of 20, a text of 15 is
    // appended.
    if (stored.size() > place.length || place.address < kFileHeaderSize) place.address = AppendBlock(stored);
    else WriteBlockAt(place.address, stored);
    place.length = static_cast<uint16_t>(stored.size());
}

std::string ReadPageText(const StoredText& place) {
    if (place.address < kFileHeaderSize) return {};
    std::string stored(place.length, '\0');
    // Cuts the buffer to what was really read, in case the block ends early.
    stored.resize(ReadBlockAt(place.address, stored));
    return RecordTextToText(stored);
}

std::string& TextOf(PageText which) { return which == PageText::kHeader ? doc.hHeaderTextFile : doc.hFooterTextFile; }

StoredText& PlaceOf(PageText which) {
    return which == PageText::kHeader ? doc.header.pageHeader : doc.header.pageFooter;
}

void LoadPageTexts() {
    for (const PageText which : {PageText::kHeader, PageText::kFooter}) {
        // A text marked as this station's own must not be replaced by the stored one.
        if (!doc.ownPageTexts[static_cast<size_t>(which)]) TextOf(which) = ReadPageText(PlaceOf(which));
    }
}

}  // namespace

void LoadHeaderFooterTexts() {
    doc.ownPageTexts.reset();
    LoadPageTexts();
}

void RefreshPageTexts() {
    if (!doc.hDocFile || !doc.fSharedOpen || doc.header.IsOldLayout()) return;
    FileUpdate update;  // holds the header lock, and reads the places of the texts again
    if (!update) return;
    LoadPageTexts();
    update.Commit();
}

// A station that holds the file read-only has the texts that others stored; they are not its to store.
bool StorePageText(PageText which, const std::string& text) {
    if (doc.header.IsOldLayout()) return false;
    if (IsHeldReadOnly(doc)) {
        TextOf(which) = text;
        // Without this mark the next RefreshPageTexts would bring the stored text back.
        doc.ownPageTexts.set(static_cast<size_t>(which));
        return true;
    }
    FileUpdate update;
    if (!update) return false;
    WritePageText(text, PlaceOf(which));
    TextOf(which) = text;
    // Reads the texts back, so that one cut to the longest length appears as stored and the other
    // shows what another station may have written.
    LoadPageTexts();
    update.Commit();
    return true;
}
