/*
 * Decides which editing commands the current document allows, in the frame's commands and in the
 * context menu. UpdateDeletedDocumentState sets `doc.wEditState` along with the commands, and
 * ShowContextMenu later reads that state, so a deleted document has its editing items greyed in
 * both places. The context menu is one shared menu, and its items are therefore set again each
 * time before it is shown.
 */
#include "editor/window/document_commands.h"

#include "editor/view/selection.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/menus.h"
#include "store/file/file_access.h"
#include "store/lines/document_state.h"

namespace {

using namespace cmd;

// Greyed for a deleted document, and given back for a live one; so are the colours.
constexpr int kLiveDocumentCommands[] = {kExportCurrent,
                                         kImport,
                                         kUndelete,
                                         kDelete,
                                         kGlobalReplace,
                                         kInsertObject,
                                         kFind,
                                         kReplace,
                                         kStampDate,
                                         kStampTime,
                                         kStampWeekday,
                                         kZoom,
                                         kZoomIn,
                                         kZoomOut,
                                         kHyperOnFile,
                                         kHyperOnSelected,
                                         kSetBookmark,
                                         kDial,
                                         kFont,
                                         kAlignLeft,
                                         kAlignCenter,
                                         kAlignRight,
                                         kFilePreferences,
                                         kSingleSpacing,
                                         kOneAndHalfSpacing,
                                         kDoubleSpacing,
                                         kNormal,
                                         kBold,
                                         kItalic,
                                         kUnderline,
                                         kStrikeout,
                                         cmd::kSuperscript,
                                         cmd::kSubscript,
                                         kSetPageBreak,
                                         kRemovePageBreak,
                                         kRepaginate,
                                         kTabs,
                                         kLeftTab,
                                         kCenterTab,
                                         kRightTab,
                                         kDecimalTab,
                                         kIndents,
                                         kSpelling};

// Greyed too, but whether they come back depends on other things.
constexpr int kConditionalCommands[] = {kOcr, kCut, kCopy, kPaste, kPasteSpecial, kPasteLink, kDeleteDocument, kTag};

// The items and submenus of the context menu that a read-only document greys.
constexpr int kContextEditItems[] = {kCut,
                                     kPaste,
                                     kHyperOnSelected,
                                     kHyperOnFile,
                                     popup::kStamp,
                                     popup::kAlignment,
                                     popup::kStyle,
                                     popup::kTextColor,
                                     popup::kBackgroundColor,
                                     popup::kSpacing};

// The lists name single commands, while the two colour ranges are walked by number with both ends
// included, so the ids of a range must be consecutive. Undeleting the document gets the opposite
// value, as it makes sense only while the others are greyed.
void EnableLiveDocumentCommands(bool enable) {
    for (const int command : kLiveDocumentCommands) SetCommandEnabled(command, enable);
    for (int command = kFirstTextColor; command <= kLastTextColor; ++command) SetCommandEnabled(command, enable);
    for (int command = kFirstBackgroundColor; command <= kLastBackgroundColor; ++command)
        SetCommandEnabled(command, enable);
    SetCommandEnabled(kUndeleteDocument, !enable);
}

}  // namespace

void UpdateDeletedDocumentState() {
    // Report designs and entry forms are not treated as stored documents: the deleted state is not
    // even asked for, and the commands to delete or tag a document stay grey for them.
    const bool stored = !doc.fReportDesign && !doc.fEntryFormEdit && !doc.fEntryFormShown;
    if (stored && IsDocumentDeleted()) {
        doc.wEditState = EditState::kReadOnly;
        EnableLiveDocumentCommands(false);
        // Cut, copy and paste are among these. The live path below does not give them back, since
        // that rests on more than the document being live.
        for (const int command : kConditionalCommands) SetCommandEnabled(command, false);
        return;
    }
    // Comes before the early return, so that text can still be searched in a document that may not
    // be edited.
    SetCommandEnabled(kFind, true);
    // The entry form is all that a station edits of a file that it holds read-only.
    if (doc.fReadOnly || (doc.fEntryFormEdit && IsHeldReadOnly(doc))) return;
    // Only the read-only state is lifted; another edit state that is in force survives the call.
    if (doc.wEditState == EditState::kReadOnly) doc.wEditState = EditState::kNormal;
    EnableLiveDocumentCommands(true);
    // For a report design this greys both commands although the live ones have just been enabled;
    // for a stored document it enables them.
    for (const int command : {kDeleteDocument, kTag}) SetCommandEnabled(command, stored);
}

void ShowContextMenu(Window window, Point point) {
    // A point outside the client area, such as one on a scroll bar, opens no menu and leaves the
    // focus where it was.
    if (!GetClientRect(window).Contains(point)) return;
    SetFocus(window);
    const bool editable = doc.wEditState != EditState::kReadOnly;
    for (const int item : kContextEditItems) EnableMenuItem(hMenuPopup, item, editable);
    // Copying changes nothing, so a read-only document offers it as long as text, a picture or an
    // object is selected. In an editable one it is enabled even without a selection.
    EnableMenuItem(hMenuPopup, kCopy, editable || HasSelectionOrItem());
    // Has to follow the loop, which enables the spacing submenu for any editable document, a
    // report design included.
    if (doc.fReportDesign) EnableMenuItem(hMenuPopup, popup::kSpacing, false);
    // The menu is placed in screen coordinates, so the client point is converted only here, after
    // the test against the client area.
    TrackPopupMenu(hMenuPopup, ClientToScreen(window, point), hwndFrame);
}
