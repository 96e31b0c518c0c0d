#include "base/text.h"
#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/selection.h"
#include "search/dialogs/multi_file_search.h"
#include "search/dialogs/multiple_request.h"
#include "search/dialogs/run_request.h"
#include "search/engine/request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/routing/handlers.h"
#include "shell/strings.h"
#include "store/lines/document_state.h"

namespace {

constexpr char kDeletedDocumentsRequest[] = ".";

void LeaveDataEntryWithoutFields() {
    if (!IsDataEntry() || GoToPreviousField() || GoToNextField()) return;
    doc.wEditState = EditState::kNormal;
    MoveCaretTo({});
    UpdateCommandStates();
    UpdateCaret();
}

}  // namespace

namespace handlers {

void MultipleSearchRequest() {
    if (!RunMultipleRequestDialog(hwndFrame, RequestPurpose::kSearch)) return;
    ShowRequestIfWanted(RowsAsLines(doc.rgRequestRows));
    RunRequest(JoinRequestRows(doc.rgRequestRows));
}

void DeleteSelection() {
    if (!RunMultipleRequestDialog(hwndFrame, RequestPurpose::kDeleteSelection)) return;
    const std::string rows = RowsAsLines(doc.rgRequestRows);
    ShowRequestIfWanted(rows, kProductName);
    if (Contains(rows, kDeletingRow)) {
        WarningBeep();
        if (ShowMessage(strings::kAskDeleteSelection, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    }
    const BusyScope busy;
    std::string request = JoinRequestRows(doc.rgRequestRows);
    fDupDelivery = true;
    RunRequest(std::move(request));
    KeepFileFromBeingEmpty();
}

void ViewDeletedDocuments() { RunRequest(kDeletedDocumentsRequest); }

void StepMultiFileSearch() {
    if (!fMultiFileSearch) return;
    const BusyScope busy;
    if (SearchNextFile()) return;
    FreeMultiFileList();
    ShowMessage(strings::kSearchCompleted, MB_ICONINFORMATION);
}

void SwitchPane() {
    if (!hwndRetrieveBar) return;
    const Window focus = GetFocus();
    if (focus == hwndRetrieveBar || IsChild(hwndRetrieveBar, focus)) {
        SetFocus(hwndCurDoc);
    } else if (focus == hwndCurDoc) {
        SetFocus(hwndRetrieveBar);
    }
    LeaveDataEntryWithoutFields();
}

}  // namespace handlers
