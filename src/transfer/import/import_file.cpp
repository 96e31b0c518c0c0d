/*
 * Carries the Import command from the choice of files to the field recognition that may follow.
 * The chosen path and format are shared globals, which the steps here check and correct before a
 * reader is picked and run in the progress dialog. Files left in lpszMismatchedFiles by that run
 * get a second one, each with a format of its own. ImportFile stops the change timers first and
 * brings the window up to date afterwards, whether or not anything was imported.
 */
#include "transfer/import/import_file.h"

#include <algorithm>

#include "editor/view/view.h"
#include "editor/window/field_recognition.h"
#include "report/print/pagination.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"
#include "transfer/convert/recognizer.h"
#include "transfer/import/choose_reader.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/dialogs/file_format.h"
#include "transfer/import/dialogs/import_options.h"
#include "transfer/import/dialogs/open_dialog.h"
#include "transfer/import/strings.h"
#include "transfer/transfer_state.h"

namespace {

using enum FormatIndex;

// The formats that the recogniser cannot tell from plain text, and those for which it has no signature.
constexpr FormatIndex kTextLike[]{kFormattedText, kDosText, kCommaSeparated};
constexpr FormatIndex kUnsigned[]{kCompuServe, kFixedPosition, kLexis, kTabDelimited, kWordPerfect4, kXyWrite};

// The chosen format, unless the file is evidently of another.
FormatIndex RecognizeImportFile(const Path& path, FormatIndex chosen) {
    const std::optional<FormatIndex> verdict = QueryFileFormat(path);
    if (verdict && verdict != kText) return *verdict;
    // A chosen kTabDelimited stands whether the file was judged plain text or not judged at all;
    // kCommaSeparated stands only on a verdict of plain text. Any other choice becomes kText here.
    return std::ranges::count(kUnsigned, chosen) || (verdict && std::ranges::count(kTextLike, chosen)) ? chosen : kText;
}

bool ConfirmFormat() {
    const FormatIndex recognized = RecognizeImportFile(szTransferPath, nImpExpType);
    // A file judged to be kCompuServe is put to the user even when that agrees with the choice.
    if (recognized == nImpExpType && QueryFileFormat(szTransferPath) != kCompuServe) return true;
    const std::optional<FormatIndex> format = RunTypeDialog(recognized);
    // A cancelled dialog leaves the chosen format as it was and ends the import.
    nImpExpType = format.value_or(nImpExpType);
    return format.has_value();
}

bool RefuseDocumentFile() {
    // The open file is compared by path, before the head of the chosen file is read to find any
    // other document file.
    if (!IsSameFile(szTransferPath, doc.szDocPath) && !IsDocumentFile(ReadFileHead(szTransferPath))) return false;
    WarningBeep();
    ShowMessage(strings::kCannotImportDocumentFile, MB_ICONEXCLAMATION);
    return true;
}

bool EnsureFileIsNamed() {
    if (!doc.fUntitledFile) return true;
    WarningBeep();
    ShowMessage(strings::kSaveBeforeImport, MB_ICONINFORMATION);
    // A single file suggests its own name, so notes.txt gives "notes" with the document extension;
    // several files suggest none. If the save does not succeed, the import does not begin.
    return SaveDocumentAsCommand(hwndFrame,
                                 fMultiFileImport ? Path() : szTransferPath.stem().concat(kDocumentExtension));
}

void ImportMismatchedFiles() {
    std::vector<TypedFile> files;
    for (const Path& path : lpszMismatchedFiles) files.push_back({path, RecognizeImportFile(path, nImpExpType)});
    WarningBeep();
    ShowMessage(strings::kMismatchedFiles, MB_ICONEXCLAMATION);
    files = RunNewTypeDialog(std::move(files));

    // Set once before the loop, so the count runs on over all files of this second pass.
    lDocsAdded = 0;
    for (const TypedFile& file : files) {
        // Makes this file the chosen one, since RefuseDocumentFile and the progress dialog look at
        // the shared path and not at the list.
        ChooseImportFiles({file.path});
        nImpExpType = file.format;
        const ImportReader reader = RefuseDocumentFile() ? nullptr : ChooseReader();
        // A file that is refused or has no reader is passed over, but a cancel ends the pass.
        // Dialogs before the last file's close by themselves so that the next can follow.
        if (reader &&
            !RunImportDialog(reader, &file == &files.back() ? WhenCompleted::kStayOpen : WhenCompleted::kClose))
            return;
    }
}

// False when no import was begun.
bool ImportChosenFiles() {
    if (!EnsureFileIsNamed() || RefuseDocumentFile() || !ConfirmFormat()) return false;
    const ImportReader reader = ChooseReader();
    if (!reader) return false;

    lDocsAdded = 0;
    // Emptied before the run, since names from an earlier import would bring up the second pass
    // again.
    lpszMismatchedFiles.clear();
    SetRepagination(Repagination::kCancel);
    if (RunImportDialog(reader, WhenCompleted::kStayOpen) && !lpszMismatchedFiles.empty()) ImportMismatchedFiles();
    // Asked for after a cancel too, because documents stored before it stay in the file.
    SetRepagination(Repagination::kRequest);
    return true;
}

void RecognizeFields() {
    // Recognition in a shared file needs it opened exclusively; when that is refused, the step is
    // left out and the import stands.
    if (fMultiUser && !ReopenExclusive()) return;
    RunFieldRecognitionDialog();
    if (fMultiUser) ReopenShared();
}

}  // namespace

void ImportFile() {
    RefreshHeaderTail();
    if (fMultiUser) {
        StopChangeTimers();
        ClearChangeNotice();
    }
    // Forgets the chosen files on every way out, also when the import fails with an exception.
    const OnExit forget([] { ChooseImportFiles({}); });
    ChooseImportFiles(AskImportFiles());
    const bool imported = !szTransferPath.empty() && ImportChosenFiles();

    // Reached after a cancelled choice as well, since the timers were stopped before the user was
    // asked.
    RestartChangePoll();
    UpdateCommandStates();
    ShowReadyStatus();
    InvalidateDocumentView();
    // Recognition sets the file's field character, so it runs only where its own command may.
    if (imported && IsAutoRecognitionOn() && !IsGreyedInReadOnlyMode(cmd::kAutoField)) RecognizeFields();
}
