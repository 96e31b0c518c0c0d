/*
 * Asks for import files with the system's Open dialog, extended by a row of controls of our own.
 * The hook serves that row and keeps the caption and delimiter text in step with the header, which
 * Import Options may change while the dialog is open. The chosen filter and directory are
 * remembered for the next import.
 */
#include "transfer/import/dialogs/open_dialog.h"

#include "platform/file_dialog.h"
#include "platform/profile.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"
#include "transfer/import/delimiter.h"
#include "transfer/import/dialogs/import_options.h"
#include "transfer/import/strings.h"

namespace {

enum Control { kSetOptions = 1202, kSelectAll };

constexpr char kDirectoryKey[] = "Import Directory";

const DialogTemplate kOpenDialog{
    "IMPORT", strings::kImportAtEnd,
    FileDialogLayout(Row{CheckBox{kSelectAll, "Select &all"}, Stretch{}, Label{"Delimiter:"},
                         Label{kDelimiterDescriptionControl}.MinChars(12), Button{kSetOptions, "&Set Options"}})};

// Tests the bits one at a time; with none of them set, documents go to the end of the file.
const char* Title() {
    const uint8_t position = doc.header.importPosition;
    if (position & header::kImportIntoCurrent) return strings::kImportIntoCurrent;
    if (position & header::kImportAfterCurrent) return strings::kImportAfterCurrent;
    return position & header::kImportAfterTagged ? strings::kImportAfterTagged : strings::kImportAtEnd;
}

void ShowOptions(Window dialog) {
    SetText(dialog, Title());
    ShowDelimiterSetting(dialog);
}

bool IMPORTHOOKPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        ShowOptions(dialog);
    } else if (message.IsCommand(kSetOptions)) {
        // The selected filter is used as an index into OfferedFormats, which holds because
        // AskImportFiles adds the filters in that order. A negative selection counts as the first.
        // The options depend on the format, as some formats rule out a delimiter.
        RunImportOptions(dialog, OfferedFormats()[std::max(GetSelectedItem(dialog, kFileDialogType), 0)].format);
        ShowOptions(dialog);
    } else if (message.IsCommand(kSelectAll)) {
        SelectAllFiles(dialog, IsChecked(dialog, kSelectAll));
    } else if (message.id == WM_DIALOGHELP) {
        ShowHelp(cmd::kImport);
    } else {
        // Messages not handled here are left to the standard dialog.
        return false;
    }
    return true;
}

}  // namespace

std::vector<Path> AskImportFiles() {
    FileDialog request{.owner = hwndFrame,
                       .dialog = &kOpenDialog,
                       .directory = GetProfileString(szIniPath, kImportExportSection, kDirectoryKey),
                       .filterIndex = nImportType,
                       .fileMustExist = true,
                       .multiSelect = true,
                       .hook = IMPORTHOOKPROC};
    const std::span<const FormatLabel> formats = OfferedFormats();
    for (const FormatLabel& format : formats) request.filters.push_back({format.filterLabel, format.patterns});

    const std::optional<FileChoice> choice = GetOpenFileName(request);
    // Cancel returns before the assignments below, so the last filter, format and directory stay
    // as they were.
    if (!choice) return {};
    nImportType = choice->filterIndex;
    nImpExpType = formats[nImportType].format;
    WriteProfileString(szIniPath, kImportExportSection, kDirectoryKey, choice->path.parent_path().native());
    return choice->paths;
}
