/*
 * Runs the two bookmark dialogs, one that names the caret's line or deletes a name, and one that
 * picks a name to jump to. Setting a name changes only the line in the loaded document; the file's
 * directory is not written here. Deleting and jumping are left to DeleteBookmark and GoToBookmark,
 * which may bring another document on show, so the view is invalidated afterwards.
 */
#include <fmt/format.h>

#include "editor/links/bookmarks.h"
#include "editor/links/strings.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "shell/bars/status_line.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kMaxTypedName = 30;
constexpr int kListLines = 10;

enum SetControl { kName = 101, kHelp = 102, kExisting = 103, kDelete = 104 };
// May share 101 with kName, as the two are never in one dialog. The view dialog also uses kHelp,
// so 102 is taken there.
enum ViewControl { kChoices = 101 };

const DialogTemplate kSetBookmark{"SET_BOOKMARK", "Set Bookmark",
                                  Column{Label{"Bookmark &Name:"}, Edit{kName}.Limit(kMaxTypedName),
                                         Label{"Current &Bookmarks"}, List{kExisting}.Sorted().Lines(kListLines),
                                         Buttons{Button{IDOK, "&OK"}.Default(), Button{IDCANCEL, "&Cancel"},
                                                 Button{kDelete, "&Delete"}, Button{kHelp, "&Help"}}}};

const DialogTemplate kViewBookmark{
    "VIEW_BOOKMARK", "View Bookmark",
    Column{Label{"&Bookmark Name:"}, List{kChoices}.Sorted().Lines(kListLines).MinChars(kMaxTypedName),
           OkCancelHelp{kHelp}}};

// Joins the directory's live names with those on the current lines, which may not have been stored
// yet. FindItem keeps a name that is in both from being listed twice.
void ListNamesInUse(Window dialog) {
    ClearItems(dialog, kExisting);
    AddItems(dialog, kExisting, LiveBookmarkNames(ReadBookmarkDirectory()));
    for (const std::string& name : DocumentBookmarkNames()) {
        if (FindItem(dialog, kExisting, name) == kNoItem) AddItem(dialog, kExisting, name);
    }
}

void NameCaretLine(Window dialog) {
    const std::optional<std::string> typed = TakeTypedText(dialog, kName, TextReading::kLiteral);
    // Without a usable entry the dialog stays open.
    if (!typed) return;
    const std::string& name = *typed;
    if (FindItem(dialog, kExisting, name) != kNoItem)
        return RefuseEntry(dialog, kName, fmt::format(strings::kBookmarkExists, name));
    if (!name.empty() && MayChangeDocument()) {
        // A line has one bookmark, so a new name takes the place of the old one.
        if (LockedLine line = LockLine(doc.wCaretLine)) line->bookmark = name;
        MarkDocumentChanged();
    }
    InvalidateDocumentView();
    EndDialog(dialog, 1);
}

void DeleteChosenName(Window dialog) {
    if (GetSelectedItem(dialog, kExisting) == kNoItem) return WarningBeep();
    if (ShowMessage(strings::kCannotBeUndone, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    DeleteBookmark(GetSelectedItemText(dialog, kExisting));
    // The list is read anew rather than relieved of one item, because DeleteBookmark may have left
    // the name alone or loaded another document.
    ListNamesInUse(dialog);
    InvalidateDocumentView();
}

bool KV_BOOKMARKMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) ListNamesInUse(dialog);
    else if (message.IsCommand(IDOK)) NameCaretLine(dialog);
    else if (message.IsCommand(kDelete)) DeleteChosenName(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kSetBookmark, kHelp);
    return true;
}

bool KV_VIEWBOOKMARKMSGPROC(Window dialog, const Message& message, std::string& chosen) {
    if (message.id == WM_INITDIALOG) {
        AddItems(dialog, kChoices, LiveBookmarkNames(ReadBookmarkDirectory()));
        SelectItem(dialog, kChoices, 0);
    } else if (message.IsCommand(IDOK) || message.IsNotice(kChoices, Notice::kDoubleClick)) {
        chosen = GetSelectedItemText(dialog, kChoices);
        // With nothing chosen, as in an empty list, the result is 0 and the caller does not jump.
        EndDialog(dialog, !chosen.empty());
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kViewBookmark, kHelp);
    }
    return true;
}

}  // namespace

void RunSetBookmarkDialog() { DialogBox(kSetBookmark, hwndFrame, KV_BOOKMARKMSGPROC); }

void RunViewBookmarkDialog() {
    // The save gate is passed before the dialog opens because GoToBookmark relies on it.
    if (doc.fEntryFormEdit || !ConfirmSaveChanges()) return;  // a document must not take the form's place
    ResetHitHighlights();
    std::string chosen;
    // Adds `chosen` to what a dialog procedure receives; the string lives here, so it outlasts the
    // dialog.
    const auto procedure = [&](Window dialog, const Message& message) {
        return KV_VIEWBOOKMARKMSGPROC(dialog, message, chosen);
    };
    if (DialogBox(kViewBookmark, hwndFrame, procedure)) {
        if (const std::optional<BookmarkRecord> record = FindBookmarkRecord(chosen)) GoToBookmark(*record);
    }
    // Runs after a cancel too, as the hit highlights have been reset by then.
    RefreshStatusIndicators();
    InvalidateDocumentView();
}
