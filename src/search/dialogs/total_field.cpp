/*
 * Asks for a field to total and runs the request made from the answer. TOTALFIELDMSGPROC has Open
 * fill the controls and Accept store them in lastRequest, from which RunTotalField builds the
 * request once the dialog has closed with OK. As lastRequest outlives the dialog, the next one
 * opens on the choices last accepted.
 */
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/search_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

using namespace query;

namespace {

enum Control { kField = 401, kListAmounts = 406, kFirstOnly = 414, kHelp = 19000 };
constexpr int kMaxField = 170;

const DialogTemplate kTotalField{"SUMFIELD", " Total Field",
                                 Column{Form{Label{"&Field "}, Combo{kField}.Limit(kMaxField).MinChars(32),  //
                                             Gap{}, CheckBox{kListAmounts, "&List Amounts"},                 //
                                             Gap{}, CheckBox{kFirstOnly, "F&irst Value Only"}},
                                        ClosingButtons(kHelp)}};

struct TotalRequest {
    std::string field;
    bool listAmounts = false, firstOnly = false;

    // One colon after the field lists the amounts and two do not: "Price:" against "Price::". The
    // keyword in front tells all occurrences from the first only.
    std::string Text() const { return OccurrenceKeyword(!firstOnly) + field + (listAmounts ? ":" : "::"); }
};

TotalRequest lastRequest;

void Open(Window dialog) {
    FillFieldNames(dialog, kField);
    ShowOperand(dialog, kField, {lastRequest.field});
    SetChecked(dialog, kListAmounts, lastRequest.listAmounts);
    SetChecked(dialog, kFirstOnly, lastRequest.firstOnly);
}

// Without an acceptable field name the dialog stays open and lastRequest keeps its earlier values.
void Accept(Window dialog) {
    const std::optional<std::string> field = RequireFieldName(dialog, kField);
    if (!field) return;
    lastRequest = {*field, IsChecked(dialog, kListAmounts), IsChecked(dialog, kFirstOnly)};
    EndDialog(dialog, 1);
}

bool TOTALFIELDMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Open(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else if (!IsEdit(message, kField)) return HandleCancelAndHelp(dialog, message, cmd::kTotalField, kHelp);
    // Reached after opening, OK and each edit of the field, so OK is available only while the
    // field has text.
    Enable(dialog, IDOK, HasText(dialog, kField));
    return true;
}

}  // namespace

void RunTotalField(Window owner) {
    if (DialogBox(kTotalField, owner, TOTALFIELDMSGPROC)) ShowAndRunRequest(lastRequest.Text());
}
