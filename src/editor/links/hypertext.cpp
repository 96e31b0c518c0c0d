/*
 * Follows the hypertext link at the caret, and leads from a line of a results window back to the
 * document it came from. Following reads the link's number from the attribute runs of the line,
 * looks its record up in the document's link table, notes the place in the history and branches on
 * the kind of link. A target in another file first makes that file current and then takes the same
 * path as one in the current file.
 */
#include "editor/links/hypertext.h"

#include <algorithm>

#include "editor/links/bookmarks.h"
#include "editor/links/history.h"
#include "editor/links/jump.h"
#include "editor/links/strings.h"
#include "editor/view/caret.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "report/design/run_report.h"
#include "search/engine/results_window.h"
#include "shell/bars/button_catalog.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/line_store.h"

namespace {

struct Anchor {
    int link = 0;
    std::string text;  // as the history shows it
};

// A column is in a link from behind its first character up to behind its last.
Anchor FindAnchor(const LineView& line, int column) {
    // The link in the line's own format holds until the first link run; 0 means none. With link 7
    // starting at column 4 and ending at column 9, columns 5 to 9 give link 7 and the text from 4
    // up to 9, while column 4 gives no link.
    int link = line.format.link, start = 0, end = line.Length();
    for (const AttributeRun& run : line.runs) {
        if (run.code != RunCode::kLink) continue;
        if (run.column < column) {
            if (link == 0) start = run.column;
            link = run.value;
        } else if (run.value == 0) {
            end = run.column;
            break;
        }
    }
    std::string text(line.text.substr(start, end - start));
    // The character that stands for a picture or object is not readable text, so an anchor that
    // begins with one is shown as these words instead.
    if (text.starts_with(kItemAnchor)) text = strings::kGraphicAnchor;
    std::ranges::replace_if(
        text, [](char c) { return c < ' '; }, ' ');
    return {link, text};
}

// The caret of a selected picture or object stands in front of it.
Anchor FindAnchorAtCaret() {
    const bool onItem = CharAt(CaretPosition()) == kItemAnchor;
    // FindAnchor counts a link only from behind its first character. For an item at column 4 the
    // caret stands at 4, so 5 is asked for.
    return FindAnchor(ViewLine(doc.wCaretLine), doc.nCaretCol + (onItem ? 1 : 0));
}

// The result is false so that it can close the chains of conditions in its callers.
bool ReportInvalidLink() {
    ShowMessage(strings::kInvalidLink, MB_ICONEXCLAMATION);
    return false;
}

bool FollowToLine(std::string_view name) {
    if (const std::optional<int> line = FindBookmarkLine(name)) {
        ScrollToLine(*line);
        JumpCaretTo({*line, 0});
    }
    return true;
}

bool FollowToBookmark(std::string_view name) {
    if (const std::optional<BookmarkRecord> record = FindBookmarkRecord(name)) {
        // After ReachFile another document is current than the one FollowHypertextLink passed the
        // gate for, so the gate is passed again here.
        if (!ConfirmSaveChanges()) return false;
        GoToBookmark(*record);
    }
    ScrollToLine(doc.wCaretLine);
    UpdateCaret();
    return true;
}

bool FollowToReport(std::string_view name) {
    // The message belongs to a report that could not be run; a refusal at the gate ends the chain
    // before it.
    return ConfirmSaveChanges() && (RunNamedReport(name) || ReportInvalidLink());
}

bool ReachFile(const Path& stored) {
    const std::optional<Path> path = LocateLinkedFile(stored);
    // One message serves both a file that is in neither place and one whose window could not be
    // entered.
    return (path && EnterFile(*path)) || ReportInvalidLink();
}

bool FollowToCommand(uint32_t entry) {
    // The entry comes from a link record, so it is checked against the catalogue's size before it
    // serves as an index.
    if (entry == kGapEntry || entry >= kButtonCatalogSize) return true;
    const int command = ButtonCatalog()[entry].command;
    UpdateEditMenu();
    // A link to the command that follows links would follow itself for ever.
    if (command != cmd::kFollowLink && IsCommandEnabled(command)) PostCommand(hwndFrame, command);
    return true;
}

// Takes a copy, since loading a document frees the link table.
bool Follow(LinkRecord link) {
    switch (link.kind) {
        case LinkKind::kCurrentDocument: return FollowToLine(link.name);
        case LinkKind::kCurrentFile: return FollowToBookmark(link.name);
        case LinkKind::kOtherFile: return ReachFile(link.file) && FollowToBookmark(link.name);
        case LinkKind::kReportInCurrentFile: return FollowToReport(link.name);
        case LinkKind::kReportInOtherFile: return ReachFile(link.file) && FollowToReport(link.name);
        case LinkKind::kMenuCommand: return FollowToCommand(link.command);
    }
    return true;
}

}  // namespace

bool FollowHypertextLink() {
    if (doc.fReportDesign || doc.fEntryFormEdit) return false;
    const Anchor anchor = FindAnchorAtCaret();
    // The link is tested first, so that a caret outside links does not bring up the question about
    // saving.
    if (anchor.link == 0 || !ConfirmSaveChanges()) return false;
    const LinkRecord* link = doc.links->Find(anchor.link);
    if (!link) return true;
    DeselectItem();
    InvalidateDocumentView();
    // Has to come before Follow, which moves the caret or loads another document and so loses the
    // place to be noted.
    PushHistoryEntry(anchor.text);
    return Follow(*link);
}

void JumpToSourceDocument() {
    if (hwndCurDoc != hwndSearchResults || !IsWindow(hwndSearchSource)) return;
    // Read before the window changes, because doc then describes the document of the other window.
    const LineSource source = ViewLine(doc.wCaretLine).source;
    if (!EnterDocumentWindow(hwndSearchSource) || source.address == 0 || !ConfirmSaveChanges()) return;
    if (ShowDocumentAt(source.address, source.number)) UpdateCaret();
}
