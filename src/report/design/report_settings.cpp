/*
 * Lets the user edit a report's settings, which are kept as text, through a dialog that works on
 * doc.header. EditReportSettings runs the text to load the header fields, the dialog shows and
 * changes them, and the fields are then formatted back into text. The ReportScope has to exist
 * before the text is run and last until the new text has been made.
 */
#include "report/design/report_settings.h"

#include "platform/controls.h"
#include "report/design/run_report.h"
#include "report/design/strings.h"
#include "report/output/output_separator.h"
#include "search/engine/scan.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kMatchCase = 101, kFieldNames, kAllOccurrences, kSeparator = 105, kFieldCharacter = 300, kHelp = 31725 };

const DialogTemplate kReportSettings{
    "RPT_OPTIONS", "Report Settings",
    Column{CheckBox{kMatchCase, "&Match case"}, CheckBox{kFieldNames, "Output field &Names"},
           CheckBox{kAllOccurrences, "Output &All occurences of a field"},
           Row{Label{"&Field character"}, Edit{kFieldCharacter}.Limit(1).Chars(3), Stretch{},
               Button{kSeparator, "Set Output &Separator"}},
           OkCancelHelp{kHelp}}};

void Initialize(Window dialog) {
    // The header holds the opposite of what the box says, so it is inverted here and again in
    // Accept.
    SetChecked(dialog, kMatchCase, !doc.header.fIgnoreCase);
    SetChecked(dialog, kFieldNames, doc.header.bFieldNames);
    SetChecked(dialog, kAllOccurrences, doc.header.fAllOccurrences);
    SetText(dialog, kFieldCharacter, std::string(1, doc.header.chField));
}

void Accept(Window dialog) {
    // Neither could be read back from the settings text.
    const std::optional<std::string> typed = TakeTypedText(dialog, kFieldCharacter, TextReading::kLiteral, 1);
    if (!typed) return;
    // An empty box becomes a zero character, so the test below refuses it along with spaces and
    // control characters.
    const char character = typed->empty() ? '\0' : typed->front();
    if (character <= ' ' || character == '}')
        return RefuseEntry(dialog, kFieldCharacter, strings::kFieldCharacterRequired);
    // The header is first touched here, after the checks, so a refused entry leaves these fields
    // unchanged and the dialog open.
    doc.header.fIgnoreCase = !IsChecked(dialog, kMatchCase);
    doc.header.bFieldNames = IsChecked(dialog, kFieldNames);
    doc.header.fAllOccurrences = IsChecked(dialog, kAllOccurrences);
    doc.header.chField = character;
    EndDialog(dialog, 1);
}

// The separator has its own dialog, opened at once from the button; Accept does not collect it.
bool ReportSettingsDlgProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Initialize(dialog);
    else if (message.IsCommand(kSeparator)) EditOutputSeparator(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kReportSettings, kHelp);
    return true;
}

}  // namespace

bool EditReportSettings(std::string& settings) {
    const ReportScope scope;
    RunBraceCommands(settings);
    // On cancel the caller's text stays as it was, because `settings` is assigned only after OK.
    if (!DialogBox(kReportSettings, hwndFrame, ReportSettingsDlgProc)) return false;
    settings = FormatFileFlagsText();
    // With fRequestDialog set, the user is also shown the resulting text.
    if (fRequestDialog) ShowMessage(settings);
    return true;
}
