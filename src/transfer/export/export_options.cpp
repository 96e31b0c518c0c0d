/*
 * Lets the user choose what separates exported documents and, for a table format, which fields go
 * out. The two choices take different ways: the delimiter is stored with the file's settings on
 * OK, while the fields go into the caller's job as soon as they are selected, so a later Cancel
 * keeps them.
 */
#include "transfer/export/export_options.h"

#include "shell/dialog_kit.h"
#include "shell/help.h"
#include "transfer/import/delimiter.h"
#include "transfer/import/select_fields.h"

namespace {

// In this dialog kText is the edit control for the delimiter string, not the format of that name.
enum Control {
    kNone = 106,
    kBlankLine = 107,
    kPageBreak = 108,
    kString = 110,
    kHelp = 111,
    kText = 112,
    kFields = 113
};

const DialogTemplate kExportOptions{
    "EXPDEL", "Export Options",
    Column{Group{"Document Delimiter", Column{Radio{kNone, "&No Delimiter"}, Radio{kBlankLine, "&Blank Line"},
                                              Radio{kPageBreak, "&Page break"}, Radio{kString, "&String"},
                                              Edit{kText}.Lines(3).Limit(DocumentDelimiter::kMaxTextLength)}},
           Button{kFields, "Select &Fields"},
           Buttons{Button{IDOK, "&OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}}};

// A count of lines, which only imports use, has no button.
constexpr std::pair<Control, DocumentDelimiter::Kind> kKinds[] = {{kNone, DocumentDelimiter::kNone},
                                                                  {kBlankLine, DocumentDelimiter::kBlankLine},
                                                                  {kPageBreak, DocumentDelimiter::kPageBreak},
                                                                  {kString, DocumentDelimiter::kString}};

void Initialize(Window dialog, const ExportJob& job) {
    // A job that appends shows the default delimiter and not the file's own, and Accept will not
    // store it.
    const DocumentDelimiter delimiter = job.append ? DocumentDelimiter() : ReadDocumentDelimiter();
    // A stored line count matches none of the buttons and leaves them all clear.
    for (const auto& [button, kind] : kKinds) SetChecked(dialog, button, kind == delimiter.kind);
    SetText(dialog, kText, delimiter.text);
    Enable(dialog, kText, IsChecked(dialog, kString));
    Show(dialog, kFields, IsTableFormat(job.format));
}

void Accept(Window dialog, const ExportJob& job) {
    const auto* chosen = std::ranges::find_if(kKinds, [&](const auto& kind) { return IsChecked(dialog, kind.first); });
    // With no button set, the stored delimiter stays as it is, so a line count meant for imports
    // survives an OK.
    if (!job.append && chosen != std::end(kKinds)) {
        // Starts from the stored delimiter, so that only its kind and text are replaced.
        DocumentDelimiter delimiter = ReadDocumentDelimiter();
        delimiter.kind = chosen->second;
        const std::optional<std::string> text = TakeTypedText(dialog, kText, TextReading::kLiteral);
        // Returning before EndDialog keeps the dialog open, here and when storing fails.
        if (!text) return;
        delimiter.text = *text;
        if (!StoreDocumentDelimiter(delimiter)) return;
    }
    EndDialog(dialog, 1);
}

bool EXPDELMSGPROC(ExportJob& job, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        Initialize(dialog, job);
    } else if (message.IsCommand(IDOK)) {
        Accept(dialog, job);
    } else if (message.IsCommand(kFields)) {
        // An empty selection leaves the earlier choice of fields in force.
        if (auto fields = SelectFormFields(dialog); !fields.empty()) job.fields = std::move(fields);
    } else if (message.id == WM_COMMAND &&
               std::ranges::count(kKinds, message.command, [](auto kind) { return int{kind.first}; })) {
        // Only the string delimiter has a text to type, so the edit control follows that button.
        Enable(dialog, kText, message.command == kString);
        if (message.command == kString) SetFocus(dialog, kText);
    } else {
        return HandleCancelAndHelp(dialog, message, help::kExport, kHelp);
    }
    return true;
}

}  // namespace

void RunExportOptions(Window owner, ExportJob& job) {
    DialogBox(kExportOptions, owner, std::bind_front(EXPDELMSGPROC, std::ref(job)));
}
