/*
 * Carries out the New command: it asks for a name and an optional template, makes the file on
 * disk, then opens it like any other file. The file is created and closed before it gets a window,
 * so a failure up to that point leaves the current document untouched. The path enters the recent
 * files only when the window has opened.
 */
#include "shell/files/new_file.h"

#include <fmt/format.h>

#include "base/scoped.h"
#include "platform/profile.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/file_window.h"
#include "shell/files/recent_files.h"
#include "shell/files/strings.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/lines/document_state.h"

namespace {

const DialogTemplate kNewFile{"FILENEW", "New File", FileDialogLayout()};

struct NewFileChoice {
    Path path;
    Path templatePath;  // empty for none
};

// The list that normally chooses a file type serves for templates here. Row 0 means none, so
// template n of the vector stands in row n + 1.
void FillTemplates(Window dialog, const std::vector<Path>& templates) {
    SetText(dialog, kFileDialogTypeLabel, strings::kUseTemplate);
    AddItem(dialog, kFileDialogType, strings::kNoTemplate);
    for (const Path& path : templates) AddItem(dialog, kFileDialogType, PathText(path.stem()));
    SelectItem(dialog, kFileDialogType, 0);
}

bool NEWMSGPROC(Window dialog, const Message& message, const std::vector<Path>& templates, const DialogProc& showHelp) {
    if (message.id == WM_INITDIALOG) FillTemplates(dialog, templates);
    // A change in the list is reported as handled, which keeps the file dialog from treating it as
    // a new file type.
    return message.IsNotice(kFileDialogType, Notice::kSelChange) || showHelp(dialog, message);
}

std::optional<NewFileChoice> AskNewFile(Window owner) {
    const std::vector<Path> templates = ListFiles(szTemplateDir, kDocumentPattern);
    int chosenRow = 0;

    FileDialog request = DocumentFileDialog(owner, cmd::kNew);
    request.dialog = &kNewFile;
    // New files go where the program was started (start-up writes it there), unless the settings say otherwise.
    request.directory = GetProfileString(szIniPath, kProductSection, "New Dir", GetCurrentDirectory().native());
    request.name = kDocumentPattern;
    request.filters.clear();
    request.overwritePrompt = true;
    // `showHelp` takes a copy of the hook set by DocumentFileDialog before the new one replaces
    // it. Held by reference, it would be this very lambda and call itself without end. The other
    // captures may be references, because the dialog finishes before this function returns.
    request.hook = [&, showHelp = request.hook](Window dialog, const Message& message) {
        return NEWMSGPROC(dialog, message, templates, showHelp);
    };
    request.accept = [&](Window dialog, Path& path) {
        // The row is read while the dialog still exists, and the last accepted one counts.
        chosenRow = GetSelectedItem(dialog, kFileDialogType);
        if (!FindDocumentWindow(path)) return true;
        WarningBeep();
        MessageBox(dialog, strings::kCannotOverwriteOpen, kProductName, MB_ICONINFORMATION);
        return false;
    };
    const std::optional<FileChoice> choice = GetSaveFileName(request);
    if (!choice) return {};
    // Row 3, for example, gives templates[2], and row 0 gives an empty path.
    return NewFileChoice{choice->path, chosenRow > 0 ? templates[chosenRow - 1] : Path{}};
}

// Creating a file goes through the global `doc`, so the current document's file state is put back
// on both ways out.
bool CreateEmptyFile(const Path& path) {
    DocumentFileState& current = doc;
    const ScopedValue keep(current, DocumentFileState(current));
    if (!CreateDocumentFile(path)) return false;
    doc.fUntitledFile = false;
    CloseDocumentFile();
    return true;
}

std::optional<std::string> ReadTemplate(const Path& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    HeaderBytes start;
    // `copy` returns how many bytes it could take, so a file shorter than a header is turned down
    // here instead of being decoded from a partly filled buffer.
    if (!bytes || bytes->copy(start.data(), start.size()) < start.size()) return {};
    FileHeader header = DecodeFileHeader(start);
    // Only a foreign file is refused. A template in the older layout passes, and the new file is
    // then offered for conversion when it opens.
    return CheckFileMagic(header) == FileKind::kForeign ? std::nullopt : bytes;
}

// The template is only read, so it may be write-protected or open.
bool MakeFile(const NewFileChoice& choice) {
    std::optional<std::string> content;
    if (!choice.templatePath.empty() && !(content = ReadTemplate(choice.templatePath))) {
        ShowMessage(fmt::format(strings::kBadTemplate, PathText(choice.templatePath)), MB_ICONHAND);
        return false;
    }
    // Without a template `content` is empty and an empty document file is made; with one, the new
    // file is a byte-for-byte copy.
    if (content ? WriteWholeFile(choice.path, *content) : CreateEmptyFile(choice.path)) return true;
    const char* text = LastFileError() == FileError::kInUse ? strings::kFileInUse : strings::kCannotCreate;
    // The text is chosen while running, so fmt cannot check it when compiling. Both candidates
    // must keep exactly one placeholder.
    ShowMessage(fmt::format(fmt::runtime(text), PathText(choice.path)), MB_ICONHAND);
    return false;
}

}  // namespace

void NewFileCommand(Window owner) {
    const std::optional<NewFileChoice> choice = AskNewFile(owner);
    if (!choice) return;
    if (!MakeFile(*choice)) return;
    WantDefaultAccess();
    if (!OpenNewFileWindow(choice->path, OpenAs::kNew)) return;
    PushRecentFile(choice->path);
}
