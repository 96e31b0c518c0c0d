/*
 * Lets the user put together the list of files for a multiple search. AskFilesToSearch loads the
 * stored list into a vector, which the dialog procedure edits by reference, and stores it again
 * only when the dialog ends with a result other than 0. After each change ShowFiles fills the list
 * box anew from the vector, so that a row's index is also the file's index in the vector.
 */
#include "search/dialogs/file_list_dialog.h"

#include <fmt/format.h>

#include "platform/profile.h"
#include "search/dialogs/ordered_list.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/file_dialogs.h"
#include "shell/frame_timers.h"
#include "shell/settings.h"
#include "store/file/locks.h"

namespace {

enum Control { kHelp = 101, kFiles = 102, kRemove = 103, kAddFiles = 104, kRemoveAll = 105, kSelectAll = 1203 };

// Serves both as the section's name and as the start of its keys.
constexpr char kSection[] = "Search File ";

const DialogTemplate kAllFiles{
    "ALLFILES", "Search Multiple Files",
    Column{
        Label{"&Files to search:"},
        Row{List{kFiles}.MinChars(56).Lines(10), Column{Button{kAddFiles, "&Add File(s)..."},
                                                        Button{kRemove, "&Remove"}, Button{kRemoveAll, "R&emove All"}}},
        Buttons{Button{IDOK, "&Search"}, Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

const DialogTemplate kAddFilesDialog{"ADDFILES", "Add File(s)", FileDialogLayout(CheckBox{kSelectAll, "Select &all"})};

// Keys count from 1, so index 0 is stored under "Search File 1".
std::string KeyOf(size_t index) { return fmt::format("{}{}", kSection, index + 1); }

std::vector<Path> LoadFileList() {
    std::vector<Path> files;
    for (;;) {
        const std::string path = GetProfileString(kLocalIniFile, kSection, KeyOf(files.size()));
        // The first missing or empty key ends the list, so the numbers must have no gap.
        if (path.empty()) return files;
        files.emplace_back(path);
    }
}

void SaveFileList(const std::vector<Path>& files) {
    const ProfileBatch batch;
    // Old keys have to go first: after three files, saving only one would leave "Search File 2"
    // and "Search File 3" for LoadFileList to read.
    DeleteProfileSection(kLocalIniFile, kSection);
    for (size_t i = 0; i < files.size(); ++i) WriteProfileString(kLocalIniFile, kSection, KeyOf(i), files[i].native());
}

void ShowFiles(Window dialog, const std::vector<Path>& files, int selected) {
    std::vector<std::string> rows;
    for (const Path& file : files) rows.push_back(PathText(file));
    query::ShowRows(dialog, kFiles, rows, selected);
}

std::vector<Path> AskFilesToAdd(Window owner) {
    FileDialog request = DocumentFileDialog(owner, cmd::kSearchMultipleFiles);
    request.dialog = &kAddFilesDialog;
    request.fileMustExist = request.multiSelect = true;
    // The capture copies the earlier hook before the assignment replaces it. Each message still
    // reaches that hook, also after a click on the check box has been handled.
    request.hook = [showHelp = request.hook](Window dialog, const Message& message) {
        if (message.IsCommand(kSelectAll)) SelectAllFiles(dialog, IsChecked(dialog, kSelectAll));
        return showHelp(dialog, message);
    };
    StopChangeTimers();
    ClearChangeNotice();
    const std::optional<FileChoice> choice = GetOpenFileName(request);
    // Comes before the test for a choice, so that polling also resumes after Cancel.
    RestartChangePoll();
    if (!choice) return {};
    return choice->paths;
}

void AddFiles(Window dialog, std::vector<Path>& files) {
    for (const Path& path : AskFilesToAdd(dialog))
        if (std::ranges::count(files, path) == 0) files.push_back(path);
    ShowFiles(dialog, files, GetSelectedItem(dialog, kFiles));
}

void RemoveSelectedFile(Window dialog, std::vector<Path>& files) {
    if (files.empty()) return;
    // With no row selected, the first file is removed. The same index is then selected again, so
    // removing row 1 of three selects the file that was in row 2.
    const int index = std::max(GetSelectedItem(dialog, kFiles), 0);
    files.erase(files.begin() + index);
    ShowFiles(dialog, files, index);
}

bool ALLFILESMSGPROC(Window dialog, const Message& message, std::vector<Path>& files) {
    if (message.id == WM_INITDIALOG) {
        ShowFiles(dialog, files, kNoItem);
    } else if (message.IsCommand(kAddFiles)) {
        AddFiles(dialog, files);
    } else if (message.IsCommand(kRemove)) {
        RemoveSelectedFile(dialog, files);
    } else if (message.IsCommand(kRemoveAll)) {
        files.clear();
        ShowFiles(dialog, files, kNoItem);
    } else if (message.IsCommand(IDOK)) {
        // On an empty list OK ends with 0, so AskFilesToSearch gives no files and leaves the
        // stored list as it was.
        EndDialog(dialog, !files.empty());
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kSearchMultipleFiles, kHelp);
    }
    return true;
}

}  // namespace

std::vector<Path> AskFilesToSearch(Window owner) {
    std::vector<Path> files = LoadFileList();
    const auto procedure = [&](Window dialog, const Message& message) {
        return ALLFILESMSGPROC(dialog, message, files);
    };
    if (!DialogBox(kAllFiles, owner, procedure)) return {};
    SaveFileList(files);
    return files;
}
