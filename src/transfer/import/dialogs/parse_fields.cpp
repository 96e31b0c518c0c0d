/*
 * Asks how a file of fixed-position records is laid out. First come yes/no questions and number
 * prompts for the record length and leading bytes. Then a sample record is shown with square
 * brackets around its fields, and the user moves the brackets to mark the columns. The final
 * sample is parsed into a field table with samples and start columns but no names.
 */
#include "transfer/import/dialogs/parse_fields.h"

#include <algorithm>

#include "base/text.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"
#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/strings.h"

namespace {

enum Control { kNumber = 101, kQuestion, kHelp = 105, kSample = 107 };

// Nine digits keep the number, at most 999999999, within a 32-bit int.
constexpr int kMaxDigits = 9;
constexpr int kMaxSampleColumns = 10000;
// A one-column field takes three characters, as in [a], so 10000 columns need up to 30000.
constexpr int kMaxSampleLength = 3 * kMaxSampleColumns;  // with every column a field

const DialogTemplate kSizeDialog{
    "FXSIZE", strings::kDocumentLengthCaption,
    Column{Row{Label{kQuestion, strings::kEnterDocumentLength}, Edit{kNumber}.Digits().Limit(kMaxDigits).Chars(8)},
           OkCancelHelp{kHelp}}};

const DialogTemplate kParseDialog{
    "PARSE", "Parse Fields",
    Column{Label{"Type or delete square brackets so that a pair of them encloses each field."},
           Edit{kSample}.Monospace().MinChars(84).Limit(kMaxSampleLength), OkCancelHelp{kHelp}}};

// 0 when cancelled.
size_t AskNumber(const char* caption, const char* question) {
    return DialogBox(kSizeDialog, hwndCurDoc, [=](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) {
            SetText(dialog, caption);
            SetText(dialog, kQuestion, question);
        } else if (message.IsCommand(IDOK)) {
            const std::string number = GetNumberText(dialog, kNumber);
            // The number itself is the dialog's result, so a typed 0 can't be told from Cancel. An
            // empty entry beeps and leaves the dialog open.
            if (!number.empty() && std::ranges::all_of(number, IsDigit)) EndDialog(dialog, LeadingInt(number));
            else WarningBeep();
        } else {
            return HandleCancelAndHelp(dialog, message, cmd::kImport, kHelp);
        }
        return true;
    });
}

bool Ask(const char* question, unsigned style = 0) {
    return MessageBox(hwndCurDoc, question, strings::kFixedCaption, MB_YESNO | MB_ICONQUESTION | style) == IDYES;
}

// Only the brackets may change: any other edit, however it was made, is taken back.
void GuardSample(Window dialog, std::string& sample, const TextRange& selection) {
    const std::optional<std::string> text = GetTypedText(dialog, kSample, TextReading::kLiteral);
    // Compares the texts with brackets left out: [ab]c and a[bc] both give abc, so moving a
    // bracket passes, while a changed or lost letter does not. Putting the old text back passes
    // this test too, so a further change notice from that ends here.
    if (text && WithoutBrackets(*text) == WithoutBrackets(sample)) {
        sample = *text;
        return;
    }
    MessageBeep();
    SetText(dialog, kSample, sample);
    SelectText(dialog, kSample, selection);
}

}  // namespace

FixedImportSettings AskFixedImportSettings() {
    FixedImportSettings settings;
    if (!Ask(strings::kAskLineDelimited))
        settings.recordLength = AskNumber(strings::kDocumentLengthCaption, strings::kEnterDocumentLength);
    // No is the default button here, so a plain Enter removes no bytes.
    if (Ask(strings::kAskLeadingBytes, MB_DEFBUTTON2))
        settings.leadingBytes = AskNumber(strings::kRemoveBytesCaption, strings::kEnterBytesToRemove);
    return settings;
}

std::optional<FieldTable> RunParseFields(std::string_view record) {
    // Columns past the first 10000 are not shown and can't be marked.
    std::string sample = BuildFixedSample(record.substr(0, kMaxSampleColumns));
    TextRange selection;  // as of the last key
    const auto PARSEMSGPROC = [&](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) {
            SetText(dialog, kSample, std::string(sample));
            SetFocus(dialog, kSample);
            SelectText(dialog, kSample, selection);
            Subclass(GetDlgItem(dialog, kSample), [&selection, dialog](Window, const Message& input) {
                // Taken when the key goes down, before the edit acts on it, so a refused change
                // can restore the caret to where it was. Returning false lets the edit handle the
                // key as usual.
                if (input.id == WM_KEYDOWN) selection = GetTextSelection(dialog, kSample);
                return false;
            });
        } else if (message.IsNotice(kSample, Notice::kChange)) GuardSample(dialog, sample, selection);
        else if (message.IsCommand(IDOK)) EndDialog(dialog, 1);
        else return HandleCancelAndHelp(dialog, message, cmd::kImport, kHelp);
        return true;
    };
    // Cancel gives no table at all, which differs from an empty one after OK.
    if (DialogBox(kParseDialog, hwndCurDoc, PARSEMSGPROC) == 0) return {};

    FieldTable fields;
    // The start column is stored with the field, so it travels along when Define Fields reorders
    // the rows.
    for (MarkedField& field : ParseFixedSample(sample))
        fields.push_back({.sample = std::move(field.text), .column = field.start});
    return fields;
}
