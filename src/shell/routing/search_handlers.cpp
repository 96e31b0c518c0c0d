#include "base/text.h"
#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/selection.h"
#include "editor/view/view.h"
#include "search/dialogs/delete_duplicates.h"
#include "search/dialogs/multi_file_search.h"
#include "search/dialogs/multiple_request.h"
#include "search/engine/request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "search/engine/search_run.h"
#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/routing/handlers.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "store/lines/document_state.h"

namespace {

constexpr char kDeletedDocumentsRequest[] = ".";
constexpr char kDeletingRow[] = "{DELETE} {NOP}";

std::string RowsAsLines() {
    std::string text;
    for (const std::string& row : doc.rgRequestRows) text += row + '\n';
    return text;
}

void ShowRequestIfWanted(std::string_view request, std::string_view caption) {
    if (fRequestDialog) MessageBox(hwndFrame, request, caption);
}

void RunRequest(std::string request) {
    pRequestText = std::move(request);
    RunSearchRequest();
    InvalidateDocumentView();
}

void LeaveDataEntryWithoutFields() {
    if (doc.wEditState != EditState::kDataEntry || GoToPreviousField() || GoToNextField()) return;
    doc.wEditState = EditState::kNormal;
    MoveCaretTo({});
    UpdateCommandStates();
    UpdateCaret();
}

}  // namespace

namespace handlers {

void MultipleSearchRequest() {
    if (!RunMultipleRequestDialog(RequestPurpose::kSearch)) return;
    ShowRequestIfWanted(RowsAsLines(), strings::kCommandStringCaption);
    RunRequest(JoinRequestRows(doc.rgRequestRows));
}

void DeleteSelection() {
    if (!RunMultipleRequestDialog(RequestPurpose::kDeleteSelection)) return;
    const std::string rows = RowsAsLines();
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

void DeleteDuplicates() {
    const std::optional<std::string> request = RunDeleteDuplicatesDialog();
    if (!request) return;
    ShowRequestIfWanted(*request, strings::kCommandStringCaption);
    RunRequest(*request);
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
