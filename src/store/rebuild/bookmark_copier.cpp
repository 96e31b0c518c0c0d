/*
 * Gathers the bookmark names of the copied documents into a new directory. The constructor reads
 * the old one, CopyBookmarks then runs for a document before its lines are written, and
 * WriteDirectory comes last.
 */
#include "store/rebuild/bookmark_copier.h"

#include "base/scoped.h"
#include "base/text.h"
#include "store/file/file_errors.h"
#include "store/file/records.h"
#include "store/lines/record_text.h"

namespace rebuild {
namespace {

// Names that differ only in case, or only beyond kMaxStoredBookmark characters, count as one.
std::string KeyOf(std::string_view name) { return ToUpper(name.substr(0, kMaxStoredBookmark)); }

}  // namespace

BookmarkCopier::BookmarkCopier() {
    const ScopedValue noQuestion(fPackPending, true);
    for (BookmarkRecord& record : ReadBookmarkDirectory()) {
        // CopyBookmark compares this with the address a document was read from, so it must be the
        // record's present place.
        record.document = FollowMovedRecord(record.document);
        // The first record of a name wins.
        old_.try_emplace(KeyOf(record.name), record);
    }
}

void BookmarkCopier::CopyBookmarks(SourceDocument& document, FileAddress address) {
    for (RecordLine& line : document.lines) {
        for (TrailerGroup& group : line.groups) {
            if (group.bookmark && !CopyBookmark(RecordTextToText(*group.bookmark), document.address, address))
                group.bookmark.reset();
        }
    }
}

bool BookmarkCopier::CopyBookmark(const std::string& name, FileAddress oldAddress, FileAddress newAddress) {
    const std::string key = KeyOf(name);
    const auto old = old_.find(key);
    const bool listed = old != old_.end();
    if (name.empty() || (listed && old->second.IsDeleted())) return false;
    // If the name led to 500 and the documents at 300, 500 and 700 have it, 300 enters it, 500
    // takes it over and 700 changes nothing.
    if (!new_.contains(key) || (listed && old->second.document == oldAddress))
        new_[key] = {.document = newAddress, .name = name};
    return true;
}

// From the last name to the first, so that each record knows the one behind it.
FileAddress BookmarkCopier::WriteDirectory(OutputFile& output) {
    FileAddress head = 0;
    for (auto entry = new_.rbegin(); entry != new_.rend(); ++entry) {
        entry->second.next = head;
        head = output.AppendRaw(EncodeBookmarkRecord(entry->second));
    }
    // Still 0 when no name was entered.
    return head;
}

}  // namespace rebuild
