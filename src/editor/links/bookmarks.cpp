/*
 * Keeps bookmark names in step between two places, the lines of the loaded document and the
 * directory in the file. RegisterDocumentBookmarks carries names from the lines to the directory,
 * and DropDeletedBookmarks carries deletions back to the lines. A deleted record keeps its place
 * with a changed state, so lookups return it too and callers must test IsDeleted. Changes to the
 * directory are made inside a FileUpdate that is committed at the end.
 */
#include "editor/links/bookmarks.h"

#include <algorithm>

#include "base/text.h"
#include "editor/links/jump.h"
#include "editor/view/selection.h"
#include "editor/window/gates.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/lines/line_store.h"
#include "store/lines/store_document.h"

namespace {

// Only the first kMaxStoredBookmark characters count, so names that differ only behind them are
// the same bookmark.
bool IsSameName(std::string_view a, std::string_view b) {
    return EqualsIgnoringCase(a.substr(0, kMaxStoredBookmark), b.substr(0, kMaxStoredBookmark));
}

// The pointer leads into the vector and holds only until that grows or goes.
BookmarkRecord* FindName(std::vector<BookmarkRecord>& directory, std::string_view name) {
    const auto found =
        std::ranges::find_if(directory, [&](const BookmarkRecord& record) { return IsSameName(record.name, name); });
    return found == directory.end() ? nullptr : &*found;
}

void RegisterName(std::vector<BookmarkRecord>& directory, std::string_view name) {
    BookmarkRecord* record = FindName(directory, name);
    if (!record) return AppendBookmarkRecord(directory, name, doc.lDocStartAddr);
    // A live record keeps its document, even when the current one uses the same name. A deleted
    // record is revived in place and now points to the current document.
    if (!record->IsDeleted()) return;
    record->state = BookmarkRecord::kLive;
    record->document = doc.lDocStartAddr;
    WriteBookmarkRecord(*record);
}

// False when no line had the name.
bool RemoveFromLines(std::string_view name) {
    bool removed = false;
    // Each search starts from the first line again; clearing the name found is what ends the loop.
    while (const std::optional<int> index = FindBookmarkLine(name)) {
        LockLine(*index)->bookmark.clear();
        removed = true;
    }
    return removed;
}

bool MarkDeleted(std::string_view name) {
    FileUpdate update;
    if (!update) return false;
    if (std::optional<BookmarkRecord> record = FindBookmarkRecord(name)) {
        record->state = BookmarkRecord::kDeleted;
        WriteBookmarkRecord(*record);
    }
    update.Commit();
    return true;
}

// A document that cannot be changed now loses the name whenever it is loaded.
void DeleteFromDirectory(const BookmarkRecord& record) {
    const TextPosition caret = CaretPosition();
    const bool loaded = ShowDocumentAt(record.document);
    const bool editable = loaded && MayChangeDocument();
    // The order matters: the lines are touched only after the directory has been updated, and the
    // document is stored only if a line really lost the name.
    if (MarkDeleted(record.name) && loaded && RemoveFromLines(record.name) && editable) {
        MarkDocumentChanged();
        SaveCurrentDocument();
    }
    if (!doc.fDocChanged) ReleaseDocumentLock();
    ReopenAfterSync();
    JumpCaretTo(caret);
}

}  // namespace

void RegisterDocumentBookmarks() {
    if (doc.fEntryFormEdit) return;  // the form is no document that a jump could show
    const std::vector<std::string> names = DocumentBookmarkNames();
    if (names.empty()) return;

    FileUpdate update;
    if (!update) return;
    std::vector<BookmarkRecord> directory = ReadBookmarkDirectory();
    for (const std::string& name : names) RegisterName(directory, name);
    update.Commit();
}

void DropDeletedBookmarks() {
    if (DocumentBookmarkNames().empty()) return;
    for (const BookmarkRecord& record : ReadBookmarkDirectory()) {
        // The document is compared as well, since a name deleted for another document may still be
        // in use here.
        if (record.IsDeleted() && IsCurrentDocument(record.document)) RemoveFromLines(record.name);
    }
}

bool FileHasBookmark(std::string_view name) {
    const std::optional<BookmarkRecord> record = FindBookmarkRecord(name);
    return record && !record->IsDeleted();
}

std::vector<std::string> DocumentBookmarkNames() {
    std::vector<std::string> names;
    for (int index = 0; index <= doc.wLastLine; ++index) {
        if (const std::string_view name = ViewLine(index).bookmark; !name.empty()) names.emplace_back(name);
    }
    return names;
}

std::optional<int> FindBookmarkLine(std::string_view name) {
    // An empty name would otherwise match the first line that has no bookmark.
    if (name.empty()) return {};
    for (int index = 0; index <= doc.wLastLine; ++index) {
        if (IsSameName(ViewLine(index).bookmark, name)) return index;
    }
    return {};
}

std::vector<std::string> LiveBookmarkNames(const std::vector<BookmarkRecord>& directory) {
    std::vector<std::string> names;
    for (const BookmarkRecord& record : directory) {
        if (!record.IsDeleted()) names.push_back(record.name);
    }
    return names;
}

std::optional<BookmarkRecord> FindBookmarkRecord(std::string_view name) {
    std::vector<BookmarkRecord> directory = ReadBookmarkDirectory();
    const BookmarkRecord* record = FindName(directory, name);
    // Returns a copy, because the directory read here ends with the function.
    return record ? std::optional(*record) : std::nullopt;
}

void GoToBookmark(const BookmarkRecord& record) {
    const TextPosition caret = CaretPosition();
    if (ShowDocumentAt(record.document))
        JumpCaretTo({FindBookmarkLine(record.name).value_or(caret.line), caret.column});
}

void DeleteBookmark(std::string_view name) {
    const std::optional<BookmarkRecord> record = FindBookmarkRecord(name);
    if (record && !record->IsDeleted()) {
        if (ConfirmSaveChanges()) DeleteFromDirectory(*record);
    } else if (MayChangeDocument() && RemoveFromLines(name)) {
        MarkDocumentChanged();
    }
}
