#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"

// The controls of the Open and Save dialogs.
enum FileDialogControl {
    kFileDialogHelp = 1038,
    kFileDialogReadOnly = 1040,
    kFileDialogDirectory = 1088,
    kFileDialogTypeLabel = 1089,
    kFileDialogFiles = 1120,
    kFileDialogDirectories = 1121,
    kFileDialogType = 1136,
    kFileDialogPlaces = 1137,
    kFileDialogName = 1152,
};

struct FileFilter {
    std::string label;
    std::string patterns;  // "*.csv;*.txt"
};

// The standard controls with the caller's own beneath them, for a DialogTemplate.
Node FileDialogLayout(Node extraControls = Gap{});

struct FileDialog {
    Window owner;
    const DialogTemplate* dialog = nullptr;  // one made with FileDialogLayout; null: the plain one
    std::string title;                       // empty: the template's, or "Open" or "Save As"
    Path directory;                          // empty, or relative: from GetCurrentDirectory()
    Path name;                               // proposed; a pattern such as "*.kav" filters the list

    // With no filters the type box is the hook's to fill.
    std::vector<FileFilter> filters;
    int filterIndex = 0;

    std::string defaultExtension;  // ".kav": added to a name that has none, unless Open finds the name as it is
    bool fileMustExist = false;
    bool overwritePrompt = false;
    bool showReadOnly = false;
    bool showHelp = true;  // the button sends WM_DIALOGHELP to the hook
    bool multiSelect = false;

    // Sees every message first (WM_INITDIALOG after the controls are filled, IDOK before the name is looked at), and
    // returns true to keep it from the dialog.
    DialogProc hook;

    // Asked once the name has resolved to a file in a directory that exists, before the overwrite prompt. It may
    // change the path; false keeps the dialog open.
    std::function<bool(Window dialog, Path& path)> accept;
};

struct FileChoice {
    Path path;                // absolute
    std::vector<Path> paths;  // all that were chosen; `path` is the first
    int filterIndex = 0;
    bool readOnly = false;
};

// Nothing when the user cancelled.
std::optional<FileChoice> GetOpenFileName(const FileDialog& request);
std::optional<FileChoice> GetSaveFileName(const FileDialog& request);

// The program's current directory, which every file dialog starts from unless told otherwise: the process's at start,
// then the folder of the file that the user chose last in any file dialog, unless the program has set another since.
// The process's own is never changed.
Path GetCurrentDirectory();
void SetCurrentDirectory(const Path& directory);

// For a hook: the directory on show.
Path GetFileDialogDirectory(Window dialog);

// For a hook, with multiSelect: chooses every listed file or none, and fills the name edit to match.
void SelectAllFiles(Window dialog, bool select);
