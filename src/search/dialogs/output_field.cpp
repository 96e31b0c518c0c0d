/*
 * Asks for a field name and runs a request made of that name and a space. The name is kept in
 * szOutputField between openings, and the request runs only after Accept has ended the dialog with
 * 1.
 */
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/search_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

using namespace query;

namespace {

enum Control { kField = 500, kHelp = 14000 };
constexpr int kMaxField = 37;

const DialogTemplate kOutputField{
    "FIELD", "Output Field",
    Column{Row{Label{"&Field"}, Combo{kField}.Limit(kMaxField).MinChars(kMaxField)}, ClosingButtons(kHelp)}};

// Written only by Accept, so after Cancel the next opening still shows the name accepted last.
std::string szOutputField;

void Open(Window dialog) {
    FillFieldList(dialog, kField);
    ShowOperand(dialog, kField, {szOutputField});
}

void Accept(Window dialog) {
    const std::optional<std::string> field = AcceptFieldName(dialog, kField);
    // A refused name leaves the dialog open and the stored name as it was.
    if (!field) return;
    szOutputField = *field;
    PushSearchHistory(dialog, kField);
    EndDialog(dialog, 1);
}

bool FIELDMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Open(dialog);
    else if (IsEdit(message, kField)) Enable(dialog, IDOK, HasText(dialog, kField));
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kOutputField, kHelp);
    return true;
}

}  // namespace

void RunOutputFieldRequest(Window owner) {
    if (DialogBox(kOutputField, owner, FIELDMSGPROC)) ShowAndRunRequest(szOutputField + ' ');
}
