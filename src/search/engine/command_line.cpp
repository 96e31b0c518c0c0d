/*
 * Runs the bar in which a request is typed, and keeps the list of earlier ones. Enter in the box,
 * Enter on the button and the button's own command all end in RunFromCommandLine, which puts the
 * text into the global pRequestText and starts the search. The two subclass procedures see the
 * messages of the controls first and return true for those that they have used up. The box's list
 * is itself the history: it is filled from the local profile on creation and written back on
 * WM_CLOSE.
 */
#include "search/engine/command_line.h"

#include <algorithm>
#include <utility>

#include "editor/input/keyboard.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/profile.h"
#include "search/engine/request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/search_run.h"
#include "search/engine/strings.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

constexpr int kSearchButton = IDOK;
constexpr int kHistorySize = 20;
constexpr char kHistorySection[] = "Commandline Search List";

// The first click after the line has got the focus selects all of it.
bool selectOnClick = false;

// The entries have the keys "0" to "19", the newest first. Missing ones are passed over, and
// longer ones cut to what the box accepts.
void LoadHistory(Window bar) {
    for (int index = 0; index < kHistorySize; ++index) {
        const std::string request = GetProfileString(kLocalIniFile, kHistorySection, std::to_string(index));
        if (!request.empty()) AddItem(bar, kCommandLineId, request.substr(0, kMaxTypedRequest));
    }
}

void SaveHistory(Window bar) {
    const ProfileBatch batch;
    int index = 0;
    for (const std::string& request : GetItems(bar, kCommandLineId))
        WriteProfileString(kLocalIniFile, kHistorySection, std::to_string(index++), request);
}

// A request that is already listed keeps its place. A new one goes to the top, and in a full list
// of 20 the last entry makes room for it first.
void AddToHistory(Window bar, const std::string& request) {
    const std::vector<std::string> history = GetItems(bar, kCommandLineId);
    if (std::ranges::count(history, request) > 0) return;
    if (history.size() >= kHistorySize) DeleteItem(bar, kCommandLineId, history.size() - 1);
    SelectItem(bar, kCommandLineId, InsertItem(bar, kCommandLineId, 0, request));
}

void RunFromCommandLine(Window bar) {
    if (!hwndCurDoc || fLongOperation) return;
    if (IsTextEmpty(bar, kCommandLineId)) {
        ShowMessage(strings::kEnterRequest);
        SetFocus(bar, kCommandLineId);
        return;
    }
    // The line is read to its 179th character, the box holding one more.
    const std::optional<std::string> request =
        TakeTypedText(bar, kCommandLineId, TextReading::kRequest, kMaxTypedRequest - 1);
    // Both checks come before the history and pRequestText change, so a refusal leaves them as
    // they were.
    if (!request || !ConfirmSaveChanges()) return;
    AddToHistory(bar, *request);
    pRequestText = *request;
    RunSearchRequest();
    // With the retrieve bar open the focus is left where the run has put it.
    if (!hwndRetrieveBar) SetFocus(hwndCurDoc);
    InvalidateDocumentView();
}

// True when the character has been dealt with.
bool OnCharacter(Window bar, char character) {
    if (character == VK_ESCAPE) {
        if (hwndCurDoc) SetFocus(hwndCurDoc);
    } else if (character == VK_RETURN) {
        RunFromCommandLine(bar);
    } else if (!fInsertMode && character >= ' ' && character != '.') {
        // Overwriting: without a selection the character behind the caret is selected, so that the
        // typed one replaces it. An existing selection is replaced as a whole.
        const TextRange selection = GetTextSelection(bar, kCommandLineId);
        if (selection.start == selection.end) SelectText(bar, kCommandLineId, {selection.start, selection.end + 1});
        ReplaceSelectedText(bar, kCommandLineId, {&character, 1});
    } else {
        return false;
    }
    return true;
}

bool CO_LINEBUTTONSUBPROC(Window, const Message& message) {
    if (message.id == WM_LBUTTONDOWN) return TakeHelpMode(help::kCommandLine);
    if (message.id != WM_CHAR || message.character != VK_RETURN) return false;
    // The message comes from the button, so the bar is taken from the global.
    RunFromCommandLine(hwndCommandLine);
    return true;
}

bool COMMANDLINEWNDPROC(Window, const Message& message) {
    const Window bar = hwndCommandLine;
    switch (message.id) {
        case WM_SETFOCUS: selectOnClick = true; return false;
        case WM_KEYDOWN:
            // A key press ends the wait for the first click, so a click after typing just places
            // the caret.
            selectOnClick = false;
            // Only the bare Insert key switches the mode; with a modifier it goes on to the box.
            if (message.key != VK_INSERT || message.modifiers != kNoModifier) return false;
            fInsertMode = !fInsertMode;
            ShowReadyStatus();
            return true;
        case WM_CHAR: RefreshStatusIndicators(); return OnCharacter(bar, message.character);
        case WM_MOUSEMOVE: ShowModeStatus(); return false;
        case WM_LBUTTONDOWN: return TakeHelpMode(help::kCommandLine);
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            // Done on release, since the press before it places the caret and would undo the
            // selection. The flag is cleared here, so the next click acts as usual.
            if (!std::exchange(selectOnClick, false)) return false;
            SelectAllText(bar, kCommandLineId);
            return true;
        default: return false;
    }
}

void CreateControls(Window bar) {
    // Set before the controls are subclassed, as their procedures reach the bar through it.
    hwndCommandLine = bar;
    SetLayout(bar, Row{Button{kSearchButton, "Search"}, Combo{kCommandLineId}.Limit(kMaxTypedRequest)}.Tight());
    LoadHistory(bar);
    Subclass(GetDlgItem(bar, kSearchButton), CO_LINEBUTTONSUBPROC);
    Subclass(GetDlgItem(bar, kCommandLineId), COMMANDLINEWNDPROC);
}

}  // namespace

// WM_CLOSE stops here: DefWindowProc would destroy the bar, while this only saves the history.
Result CO_LINEWNDPROC(Window bar, const Message& message) {
    if (message.id == WM_CREATE) CreateControls(bar);
    else if (message.id == WM_CLOSE) SaveHistory(bar);
    else if (message.id == WM_SETFOCUS) SetFocus(bar, kCommandLineId);
    else if (message.IsCommand(kSearchButton)) RunFromCommandLine(bar);
    else return DefWindowProc(bar, message);
    return 0;
}
