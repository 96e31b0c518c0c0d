#include "search/engine/retrieve_bar.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "meter/meter.h"
#include "platform/dialog.h"
#include "search/dialogs/multi_file_search.h"
#include "search/engine/scan.h"
#include "search/engine/search_run.h"
#include "search/engine/strings.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"
#include "transfer/transfer_state.h"

namespace {

enum Control { kMeter = 100, kNextHit = 101, kPreviousHit = 102, kNext = 200, kPrevious = 300, kDelete = 1432 };
enum Timer { kShowTimer = 1 };

constexpr int kEdgeDistance = 28;              // from the corner of the document area, where the bar first appears
constexpr unsigned kTicksPerClockReading = 8;  // reading the clock costs a good part of searching a short document
constexpr Key kDocumentKeys[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_UP, VK_DOWN};

std::optional<Point> lastPosition;
bool scanning = false;
bool focusDue = false;  // the bar has not yet taken the focus for its scan
int documentsCounted = 0;
unsigned ticks = 0;
size_t currentHit = 0;

Node Layout() {
    std::vector<Node> buttons{Button{kPrevious, "<< &Prev"}, Button{IDCANCEL, "&Cancel"},
                              Button{kNext, "&Next >>"}.Default()};
    if (fDupDelivery) {
        buttons.push_back(Button{kDelete, "&Delete"});
    } else {
        buttons.push_back(ToolButton{kPreviousHit, "go-up"}.Tip("Earlier hits in this document"));
        buttons.push_back(ToolButton{kNextHit, "go-down"}.Tip("Later hits in this document"));
    }
    return Column{Row{buttons}.Tight(), Custom{kMeterClass, kMeter}};
}

bool SwitchesDocuments(const Message& key) {
    return key.modifiers & kCtrl && (key.key == VK_F4 || key.key == VK_F6 || key.key == VK_TAB);
}

// Under a running scan no key moves the document, or switches to another.
bool ForwardDocumentKey(Window, const Message& message) {
    if (message.id != WM_KEYDOWN) return false;
    if (scanning && SwitchesDocuments(message)) {
        MessageBeep();
        return true;
    }
    if (std::ranges::count(kDocumentKeys, message.key) == 0) return false;
    if (!scanning) SendMessage(hwndCurDoc, message);
    return true;
}

void CreateControls(Window bar) {
    hwndRetrieveBar = bar;
    SetLayout(bar, Layout());
    for (const int id : {+kPrevious, +IDCANCEL, +kNext, +kDelete}) Subclass(GetDlgItem(bar, id), ForwardDocumentKey);
}

// Out of the way of the text: at the top right of the document area, until the user moves it.
void PlaceBar(Window bar) {
    const Size size = GetPreferredSize(bar);
    const Rect area = GetWindowRect(hwndMDIClient);
    const Point at =
        lastPosition.value_or(Point{area.right - size.width - kEdgeDistance, area.top + 2 * kEdgeDistance});
    MoveWindow(bar, {at.x, at.y, at.x + size.width, at.y + size.height});
}

void SetScanning(bool on) {
    scanning = on;
    const Window bar = hwndRetrieveBar;
    EnableWindow(hwndFrame, !on);
    if (on && !focusDue) SetFocus(bar, IDCANCEL);
    for (const int id : {kPrevious, kNext, kNextHit, kPreviousHit}) Enable(bar, id, !on);
    // Nothing is deleted in a read-only file, not even while a command has it alone.
    Enable(bar, kDelete, !on && !IsDocumentDeleted() && !doc.fReadOnly && doc.readOnlyLift == ReadOnlyLift::kNone);
    SetMeterPosition(GetDlgItem(bar, kMeter), documentsCounted);
    if (on) return;
    focusDue = false;
    SetFocus(bar, kNext);
}

// A new bar appears only when its scan first lets input in, stops at a match, or runs a dialog: until then nothing of
// it could be seen, and a short scan ends without the frame's having been deactivated and repainted behind it.
void Reveal(Window bar) {
    KillTimer(bar, kShowTimer);
    ShowWindow(bar);
}

void Cancel() {
    fUserCancel = true;
    const bool wasScanning = scanning;
    DestroyRetrieveBar();
    FreeMultiFileList();
    ShowReadyStatus();
    SetFocus(hwndCurDoc);

    // Data entry makes no sense in a document without fields.
    if (wasScanning || doc.wEditState != EditState::kDataEntry || doc.fReadOnly) return;
    if (!GoToFirstField()) {
        if (IsCommandChecked(cmd::kDataEntry)) SendCommand(hwndFrame, cmd::kDataEntry);
        else doc.wEditState = EditState::kNormal;
        MoveCaretTo({});
    }
    UpdateCaret();
}

void Step(void (*show)()) {
    if (!ConfirmSaveChanges() || !hwndRetrieveBar) return;
    ReleaseDocumentLock();
    fUserCancel = false;
    SetScanning(true);
    show();
    if (hwndRetrieveBar) EnableRetrieveBar();
}

// True when the view had to scroll.
bool GoToHit(size_t index) {
    const int topLine = doc.wTopLine, left = doc.nHScroll;
    currentHit = index;
    MoveCaretTo(ClampToDocument({doc.rgHitHighlights[index].line, doc.rgHitHighlights[index].column}));
    UpdateCaret();
    return doc.wTopLine != topLine || doc.nHScroll != left;
}

// On to the first hit that is out of view, or else to the document's first.
void PageThroughHits(bool forward) {
    const size_t count = doc.rgHitHighlights.size();
    if (count == 0) return;
    currentHit = std::min(currentHit, count - 1);
    if (!forward) SendMessage(hwndCurDoc, {.id = WM_KEYDOWN, .key = VK_PRIOR});
    bool scrolled = false;
    do scrolled = GoToHit(forward ? (currentHit + 1) % count : currentHit - (currentHit > 0));
    while (!scrolled && currentHit != 0);
    InvalidateDocumentView();
    RefreshStatusIndicators();
}

void DeleteDuplicate(Window bar) {
    const bool deleted = IsDocumentDeleted();
    EnableWindow(bar, false);
    if (deleted) ShowMessage(strings::kAlreadyDeleted);
    else SendCommand(hwndFrame, cmd::kDeleteDocument);
    EnableWindow(bar);
    if (!deleted) SendCommand(bar, kNext);
}

void OnCommand(Window bar, int command) {
    if (command == IDCANCEL) return Cancel();
    if (scanning) return;
    switch (command) {
        case IDOK:
        case kNext: return Step(RepeatSearch);
        case kPrevious: return Step(ShowPreviousMatch);
        case kNextHit:
        case kPreviousHit: return PageThroughHits(command == kNextHit);
        case kDelete: return DeleteDuplicate(bar);
    }
}

}  // namespace

Result RETRIEVEMSGPROC(Window bar, const Message& message) {
    if (message.id == WM_CREATE) CreateControls(bar);
    else if (message.id == WM_DESTROY) hwndRetrieveBar = {};
    else if (message.id == WM_CLOSE || (message.id == WM_KEYDOWN && message.key == VK_ESCAPE))
        PostCommand(bar, IDCANCEL);
    else if (message.id == WM_COMMAND && message.notice == Notice::kChosen) OnCommand(bar, message.command);
    else if (message.id == WM_DIALOGHELP) ShowHelp(help::kRetrieveBar);
    else if (message.id == WM_TIMER && message.command == kShowTimer) Reveal(bar);
    else if (!ForwardDocumentKey(bar, message)) return DefWindowProc(bar, message);
    return 0;
}

void DestroyRetrieveBar() {
    if (!hwndRetrieveBar) return;
    const Rect place = GetWindowRect(hwndRetrieveBar);
    lastPosition = Point{place.left, place.top};
    EnableWindow(hwndFrame);
    DestroyWindow(std::exchange(hwndRetrieveBar, {}));
    fDupDelivery = false;
    focusDue = false;

    // A scan that is under way has still to learn what it changed; it closes its run itself.
    if (!std::exchange(scanning, false)) CloseWorkFiles();
}

void OpenRetrieveBar() {
    DestroyRetrieveBar();
    documentsCounted = 0;
    const Window bar = CreateWindow(
        kRetrieveBarClass, {.kind = WindowKind::kTool, .parent = hwndFrame, .visible = false, .resizable = false});
    PlaceBar(bar);
    SetMeterRange(GetDlgItem(bar, kMeter), doc.header.liveDocuments);
    SetTimer(bar, kShowTimer, 0);  // for a dialog's loop
    focusDue = true;
    SetScanning(true);
}

void TickSearchProgress(int documentsScanned) {
    documentsCounted = std::max(documentsCounted, documentsScanned);
    if (!scanning || ++ticks % kTicksPerClockReading != 0 || !IsPumpDue()) return;
    SetMeterPosition(GetDlgItem(hwndRetrieveBar, kMeter), documentsCounted);
    Reveal(hwndRetrieveBar);
    if (std::exchange(focusDue, false)) SetFocus(hwndRetrieveBar, IDCANCEL);
    PumpMessages(hwndRetrieveBar);
}

void EnableRetrieveBar() {
    Reveal(hwndRetrieveBar);
    currentHit = 0;
    SetScanning(false);
}
