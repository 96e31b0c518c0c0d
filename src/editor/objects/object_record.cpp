/*
 * Reads links from the current document's objects and replaces an object's stored data, keeping
 * bounds, item state and the document's changed mark in step.
 */
#include "editor/objects/object_record.h"

#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/objects.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace {

// Where it may not, a link still shows its new picture, which is stored along with the user's next change.
bool MayStoreDocument() {
    // A document open for sharing in shared mode also needs its lock, unless the entry form is
    // shown.
    const bool lacksLock = doc.fSharedOpen && doc.bAccessMode == AccessMode::kShared && !doc.fDocLockHeld;
    return !doc.fReadOnly && !IsDocumentDeleted() && (!lacksLock || doc.fEntryFormShown);
}

}  // namespace

void ShowOleWarning(std::string_view text) { ShowMessage(text, MB_ICONEXCLAMATION); }

std::optional<ObjectStream> GetLinkData(const OleObjectRecord& object) {
    if (object.type != ObjectType::kLink || object.linkState != 0) return {};
    const std::optional<ObjectStream> link = ParseObjectStream(object.data);
    return link && link->format == ObjectFormat::kLink ? link : std::nullopt;
}

void ReplaceObjectData(OleObjectRecord& object, std::string data) {
    if (data == object.data) return;
    const Size size = QueryObjectSize(data);
    // Compares the sizes that the old and new data ask for, not the bounds. An object asking for
    // 200 by 100 but shown at 100 by 50 stays so if its new data asks for 200 by 100 too.
    if (size != QueryObjectSize(object.data)) object.bounds = {0, 0, size.width, size.height};
    object.data = std::move(data);
    if (object.state == ItemState::kStored) object.state = ItemState::kChanged;
    if (MayStoreDocument()) MarkDocumentChanged();
    InvalidateDocumentView();
}

FileStamp StampOf(const Path& file) {
    // A missing file yields the empty stamp, on which PollOpenObject waits for the next poll.
    const FileInfo info = GetFileInfo(file).value_or(FileInfo{});
    return {info.modified, info.size};
}
