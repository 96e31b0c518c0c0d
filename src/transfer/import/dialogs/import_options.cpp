/*
 * Shows the append location and document delimiter held in the file header, and writes them back
 * on OK. The tables kPositions and kDelimiters tie radio buttons to stored values and serve both
 * directions. EnableDelimiters runs at the start and after a radio button is used, to keep the
 * dependent controls in step. Automatic field recognition is kept apart from these, in the
 * profile.
 */
#include "transfer/import/dialogs/import_options.h"

#include <algorithm>

#include "platform/profile.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/line_store.h"
#include "transfer/import/delimiter.h"
#include "transfer/import/strings.h"

namespace {

// The order matters: ASCIIMSGPROC treats the range from kAtEnd to kString, 101 to 110, as the
// radio buttons, so a new one must fall inside it and other controls outside.
enum Control {
    kAtEnd = 101,
    kIntoCurrent,
    kAfterCurrent,
    kAfterTagged,
    kNoDelimiter = 106,
    kBlankLine,
    kPageBreak,
    kLines,
    kString,
    kHelp,
    kText,
    kLineCount,
    kRemove,
    kAutoRecognition
};

constexpr char kAutoRecognitionKey[] = "AutoRec";

// The first row, with no bit, is the fallback both when showing and when reading the choice.
constexpr std::pair<Control, uint8_t> kPositions[]{{kAtEnd, 0},
                                                   {kAfterCurrent, header::kImportAfterCurrent},
                                                   {kIntoCurrent, header::kImportIntoCurrent},
                                                   {kAfterTagged, header::kImportAfterTagged}};

constexpr std::pair<Control, DocumentDelimiter::Kind> kDelimiters[]{{kNoDelimiter, DocumentDelimiter::kNone},
                                                                    {kBlankLine, DocumentDelimiter::kBlankLine},
                                                                    {kPageBreak, DocumentDelimiter::kPageBreak},
                                                                    {kLines, DocumentDelimiter::kLineCount},
                                                                    {kString, DocumentDelimiter::kString}};

// For these formats EnableDelimiters forces No Delimiter and disables the other choices.
constexpr FormatIndex kFormatsWithOwnBoundaries[]{FormatIndex::kLexis,          FormatIndex::kDbase,
                                                  FormatIndex::kCommaSeparated, FormatIndex::kFixedPosition,
                                                  FormatIndex::kTabDelimited,   FormatIndex::kCompuServe};

const DialogTemplate kOptionsDialog{
    "ASCII", "Import Options",
    Column{Row{Group{"Append Location",
                     Column{Radio{kAtEnd, "&End of File"}, Radio{kIntoCurrent, "End of Current &Document"},
                            Radio{kAfterCurrent, "After Cu&rrent Document"},
                            Radio{kAfterTagged, "After &Tagged Document"}, Stretch{}}},
               Group{"Document Delimiter",
                     Column{Radio{kNoDelimiter, "&No Delimiter"}, Radio{kBlankLine, "&Blank Line"},
                            Radio{kPageBreak, "&Page break"},
                            Row{Radio{kLines, "&Lines"}, Edit{kLineCount}.Digits().Limit(3).Chars(4), Stretch{}},
                            Radio{kString, "&String"},
                            Edit{kText}.Lines(3).MinChars(28).Limit(DocumentDelimiter::kMaxTextLength),
                            CheckBox{kRemove, "Remo&ve Delimter String"}}}},
           CheckBox{kAutoRecognition, "Auto Field Recognition"},
           Buttons{Button{IDOK, "&OK"}.Default(), Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}}};

// True for a file whose one document is a single line holding one blank. There is then no current
// document worth appending to or after, and those two locations are disabled.
bool HoldsOnlyPlaceholder() {
    return doc.header.liveDocuments == 1 && !doc.fEntryFormEdit && doc.wLastLine == 0 && ViewLine(0).text == " ";
}

// An arrow key in an edit leads out of it, to a neighbouring choice.
void LeadOutByArrows(Window dialog, Control edit, unsigned modifiers, Control above, Control below) {
    Subclass(GetDlgItem(dialog, edit), [=](Window, const Message& message) {
        if (message.id != WM_KEYDOWN || message.modifiers != modifiers ||
            (message.key != VK_UP && message.key != VK_DOWN))
            return false;
        const Control choice = message.key == VK_UP ? above : below;
        SetChecked(dialog, choice);
        SetFocus(dialog, choice);
        // The command makes ASCIIMSGPROC update the controls as a click would. Down in the line
        // count thus checks String, enables its edit and moves the focus on into it.
        SendCommand(dialog, choice);
        return true;
    });
}

void ShowSettings(Window dialog) {
    SetChecked(dialog, kAutoRecognition, IsAutoRecognitionOn());
    // The locations are enabled or disabled before the loop below, which skips disabled ones.
    Enable(dialog, kIntoCurrent, !HoldsOnlyPlaceholder());
    Enable(dialog, kAfterCurrent, !HoldsOnlyPlaceholder());
    Enable(dialog, kAfterTagged, doc.header.taggedDocument != 0);
    // The zero bit of kAtEnd matches any position, so End of File is checked first and a later
    // match takes over. If After Tagged is stored but no document is tagged, End of File stays.
    for (const auto& [control, bit] : kPositions)
        if ((doc.header.importPosition & bit) == bit && IsEnabled(dialog, control)) SetChecked(dialog, control);

    const DocumentDelimiter delimiter = ReadDocumentDelimiter();
    for (const auto& [control, kind] : kDelimiters)
        if (kind == delimiter.kind) SetChecked(dialog, control);
    SetText(dialog, kText, delimiter.text);
    SetChecked(dialog, kRemove, delimiter.remove);
    // For the other kinds lineLimit is the general cap of 15950, which isn't a choice to show and
    // wouldn't fit the three digits.
    if (delimiter.kind == DocumentDelimiter::kLineCount) SetInt(dialog, kLineCount, delimiter.lineLimit);

    LeadOutByArrows(dialog, kLineCount, kNoModifier, kPageBreak, kString);
    // The text edit has several lines, where plain arrows move the caret, so leaving it takes
    // Ctrl.
    LeadOutByArrows(dialog, kText, kCtrl, kLines, kNoDelimiter);
}

void EnableDelimiters(Window dialog, FormatIndex format) {
    // Text that goes into the current document is not split, so a delimiter has no use there
    // either.
    const bool apply = !IsChecked(dialog, kIntoCurrent) && std::ranges::count(kFormatsWithOwnBoundaries, format) == 0;
    // Has to come before the lines that read the Lines and String buttons; forcing No Delimiter
    // then disables their edits too.
    if (!apply) SetChecked(dialog, kNoDelimiter);
    for (const Control control : {kBlankLine, kPageBreak, kLines, kString}) Enable(dialog, control, apply);
    Enable(dialog, kLineCount, IsChecked(dialog, kLines));
    Enable(dialog, kText, IsChecked(dialog, kString));
    Enable(dialog, kRemove, IsChecked(dialog, kString));
}

template <class Table>
auto CheckedValue(Window dialog, const Table& table) {
    // Returns the value beside the first checked button, or that of the table's first row when
    // none is checked.
    const auto found = std::ranges::find_if(table, [&](const auto& row) { return IsChecked(dialog, row.first); });
    return (found == std::end(table) ? table[0] : *found).second;
}

void Accept(Window dialog) {
    const std::optional<std::string> text = TakeTypedText(dialog, kText, TextReading::kLiteral);
    if (!text) return;
    // The count is read whatever the kind, but StoreDocumentDelimiter uses it for a line count
    // alone.
    const DocumentDelimiter delimiter{CheckedValue(dialog, kDelimiters), *text, IsChecked(dialog, kRemove),
                                      GetInt(dialog, kLineCount)};
    // The edit takes three digits, so 256 to 999 can be typed and must be refused here, as must 0
    // and an empty field.
    if (delimiter.kind == DocumentDelimiter::kLineCount &&
        (delimiter.lineLimit < 1 || delimiter.lineLimit > DocumentDelimiter::kMaxLineCount))
        return RefuseEntry(dialog, kLineCount, strings::kEnterLineCount);

    if (delimiter.kind == DocumentDelimiter::kString) KeepFileFromBeingEmpty();
    // On failure the dialog stays open and the append location is left unchanged.
    if (!StoreDocumentDelimiter(delimiter)) return;
    ChangeFileHeader([&](FileHeader& file) {
        // The old position bits are cleared first, or the new one would be combined with them.
        // Other bits of importPosition are kept.
        for (const auto& [control, bit] : kPositions) file.importPosition &= ~bit;
        file.importPosition |= CheckedValue(dialog, kPositions);
        file.exportScope &= ~header::kExportTagged;
    });
    WriteProfileInt(szIniPath, kImportExportSection, kAutoRecognitionKey, IsChecked(dialog, kAutoRecognition));
    EndDialog(dialog, 1);
}

bool ASCIIMSGPROC(Window dialog, const Message& message, FormatIndex format) {
    if (message.id == WM_INITDIALOG) {
        ShowSettings(dialog);
        // Runs after ShowSettings because it reads the buttons checked there.
        EnableDelimiters(dialog, format);
    } else if (message.IsCommand(message.command) && message.command >= kAtEnd && message.command <= kString) {
        EnableDelimiters(dialog, format);
        // The focus is set after EnableDelimiters, since a disabled edit can't take it.
        if (message.command == kLines) SetFocus(dialog, kLineCount);
        if (message.command == kString) SetFocus(dialog, kText);
    } else if (message.IsCommand(IDOK)) {
        Accept(dialog);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kImport, kHelp);
    }
    return true;
}

}  // namespace

void RunImportOptions(Window owner, FormatIndex format) {
    DialogBox(kOptionsDialog, owner,
              [format](Window dialog, const Message& message) { return ASCIIMSGPROC(dialog, message, format); });
}

bool IsAutoRecognitionOn() { return GetProfileInt(szIniPath, kImportExportSection, kAutoRecognitionKey, 0) != 0; }
