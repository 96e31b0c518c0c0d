// The states of the commands that follow the selection, the clipboard and the focus.

#include <algorithm>

#include "editor/clipboard/clipboard.h"
#include "editor/clipboard/undelete.h"
#include "editor/input/find_replace.h"
#include "editor/objects/object_commands.h"
#include "editor/view/selection.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "search/engine/command_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/menus.h"
#include "shell/routing/router.h"
#include "store/lines/document_state.h"

namespace {

// Only links whose linkState is 0 count, so a document whose links all have another state leaves
// the Links command off.
bool HasLinkedObject() {
    return std::ranges::any_of(*doc.objects, [](const auto& slot) {
        return slot.second.type == ObjectType::kLink && slot.second.linkState == 0;
    });
}

// One of the four formats is enough. Text in the clipboard enables both Paste and Paste Special,
// even with no bitmap or file list there.
bool ClipboardHasContent() {
    using enum ClipboardFormat;
    return std::ranges::any_of(std::array{kText, kRichText, kBitmap, kFiles}, IsClipboardFormatAvailable);
}

bool CanDeleteDocument() {
    // Either condition means there is no record yet that could be deleted: the entry form is
    // showing, or the text was changed in a file with no live document. With liveDocuments at 0
    // and fDocChanged set, for instance, Delete stays off.
    const bool neverStored = doc.fEntryFormShown || (doc.fDocChanged && doc.header.liveDocuments == 0);
    return !doc.fReportDesign && !doc.fEntryFormEdit && !neverStored && !IsDocumentDeleted();
}

// While the command line has the focus, the Undelete command stands for undoing there. Cut, Copy
// and Paste stay enabled without a look at the selection or the clipboard, and the commands for
// objects make no sense in it.
void UpdateForCommandLine() {
    SetCommandEnabled(cmd::kUndelete, CanUndo(hwndCommandLine, kCommandLineId));
    for (const int id : {cmd::kCut, cmd::kCopy, cmd::kPaste}) SetCommandEnabled(id, true);
    for (const int id : {cmd::kPasteLink, cmd::kPasteSpecial, cmd::kLinks}) SetCommandEnabled(id, false);
}

void UpdateForDocument() {
    const bool live = !IsDocumentDeleted();
    const bool canPaste = live && ClipboardHasContent();
    SetCommandEnabled(cmd::kLinks, live && HasLinkedObject());
    SetCommandEnabled(cmd::kPaste, canPaste);
    SetCommandEnabled(cmd::kPasteSpecial, canPaste);
    SetCommandEnabled(cmd::kPasteLink, live && CanPasteObjectLink());
    SetCommandEnabled(cmd::kUndelete, live && HasUndeleteSnapshot(hwndCurDoc));

    const bool selected = HasSelectionOrItem();
    const bool withinLine = GetOrderedSelection().IsWithinLine();
    SetCommandEnabled(cmd::kCopy, selected);
    // Copy leaves the document alone and so works on a deleted one too; Cut changes it and needs a
    // live one.
    SetCommandEnabled(cmd::kCut, live && selected);
    SetCommandEnabled(cmd::kHyperOnFile, withinLine);
    SetCommandEnabled(cmd::kHyperOnSelected, withinLine);
    SetCommandEnabled(cmd::kSetLink, live && withinLine);
    // With a selection, it must lie within one line; without one, there must be a text from an
    // earlier find.
    SetCommandEnabled(cmd::kRepeatFind, selected ? withinLine : !szFindText.empty());
}

}  // namespace

// Sets the edit commands from the current state at each call and keeps nothing between calls. The
// focus decides which of the two helpers runs, and both set the same clipboard commands, so no
// state left by the other one survives.
void UpdateEditMenu() {
    if (!hwndCurDoc) return;
    BuildObjectVerbMenu(hMenuMain);
    SetCommandEnabled(cmd::kDeleteDocument, CanDeleteDocument());
    CommandLineHasFocus() ? UpdateForCommandLine() : UpdateForDocument();
}
