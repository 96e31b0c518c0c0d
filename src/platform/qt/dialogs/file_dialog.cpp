/*
 * Runs the modal Open and Save dialogs over one shared layout. Each call builds a FileChooser,
 * whose Run passes dialog messages to Handle; apart from Enter on a directory, the request's hook
 * sees them before the built-in reactions do. Browsing goes through Enter and ShowDirectory, which
 * refill the lists, and OK goes through Accept, which checks the names and stores the choice that
 * Run returns. The directory on show lives in the window data of its label, so that code holding
 * just the window can read it. An accepted choice also moves currentDirectory, from which later
 * dialogs start.
 */
#include "platform/file_dialog.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "base/text.h"
#include "platform/file.h"
#include "platform/qt/controls/raw_text.h"
#include "platform/qt/dialogs/file_names.h"
#include "platform/qt/dialogs/refusal.h"
#include "platform/qt/dialogs/strings.h"
#include "platform/system.h"

namespace {

enum Control { kParentDirectory = 1138, kFilesPanel };

std::optional<Path> currentDirectory;  // read from the process at the first use
enum class Purpose { kOpen, kSave };

constexpr int kListLines = 17;

// Sent to the dialog by the functions that hooks call.
constexpr MessageId kSelectAllFiles = UserMessage(100);

// A function and not a constant, because Initialize builds the same list again with multiple
// selection added.
Node FileList() { return List{kFileDialogFiles}.MinChars(40).Lines(kListLines); }

// Serves requests that bring no template. Initialize replaces its caption in either case, so a
// Save dialog does not keep the Open title.
const DialogTemplate kPlainDialog{"FILEDIALOG", strings::kOpen, FileDialogLayout()};

class FileChooser {
  public:
    FileChooser(const FileDialog& request, Purpose purpose) : request_(request), purpose_(purpose) {}

    // The result of DialogBox is not needed: Accept alone fills choice_, so Cancel, or a hook that
    // ends the dialog itself, returns empty.
    std::optional<FileChoice> Run() {
        const DialogTemplate& layout = request_.dialog ? *request_.dialog : kPlainDialog;
        DialogBox(layout, request_.owner, [this](Window dialog, const Message& message) {
            // Set before Handle, since the members reach their controls through it from the first
            // message on.
            dialog_ = dialog;
            return Handle(message);
        });
        // A cancelled dialog leaves the remembered directory as it was, however far the user
        // browsed.
        if (choice_) currentDirectory = choice_->path.parent_path();
        return choice_;
    }

  private:
    bool Handle(const Message& message) {
        // Comes before the hook, so that the hook finds the controls filled and can still change
        // them. The message then runs on to the end of the chain below, which answers true for it.
        if (message.id == WM_INITDIALOG) Initialize();
        // Enter on a directory enters it, and is no OK that a hook should act on.
        if (message.IsCommand(IDOK) && HasFocus(dialog_, kFileDialogDirectories) && EnterSelectedDirectory())
            return true;
        // A hook that returns true keeps the message from the reactions below; for IDOK that holds
        // the dialog open.
        if (request_.hook && request_.hook(dialog_, message)) return true;

        if (message.IsCommand(IDOK)) Accept();
        else if (message.IsCommand(IDCANCEL)) EndDialog(dialog_, IDCANCEL);
        else if (message.IsCommand(kFileDialogHelp)) SendMessage(dialog_, {.id = WM_DIALOGHELP});
        else if (message.IsCommand(kParentDirectory)) Enter(Directory().parent_path());
        else if (message.IsNotice(kFileDialogPlaces, Notice::kSelChange)) EnterSelectedPlace();
        else if (message.IsNotice(kFileDialogDirectories, Notice::kDoubleClick)) EnterSelectedDirectory();
        else if (message.IsNotice(kFileDialogFiles, Notice::kSelChange)) NameSelectedFiles();
        else if (message.IsNotice(kFileDialogFiles, Notice::kDoubleClick)) AcceptSelectedFiles();
        else if (message.IsNotice(kFileDialogType, Notice::kSelChange)) ApplySelectedFilter();
        else if (message.IsNotice(kFileDialogName, Notice::kChange))
            SelectItem(dialog_, kFileDialogDirectories, kNoItem);
        else if (message.id == kSelectAllFiles) SelectAll(message.value != 0);
        else return message.id == WM_INITDIALOG;
        return true;
    }

    // The order counts: the list's kind and patterns_ must be settled before ShowDirectory, which
    // fills the list by them.
    void Initialize() {
        if (!request_.title.empty()) SetText(dialog_, request_.title);
        else if (!request_.dialog || request_.dialog->caption.empty()) SetText(dialog_, StandardTitle());
        Show(dialog_, kFileDialogReadOnly, request_.showReadOnly);
        Show(dialog_, kFileDialogHelp, request_.showHelp);
        if (request_.multiSelect) SetLayout(GetDlgItem(dialog_, kFilesPanel), FileList().MultiSelect());
        // Rows follow the order of places_, because EnterSelectedPlace uses the row as an index
        // into it.
        for (const file_names::Place& place : places_) {
            SetItemIcon(dialog_, kFileDialogPlaces, AddItem(dialog_, kFileDialogPlaces, place.label), place.icon);
        }
        for (const FileFilter& filter : request_.filters) AddItem(dialog_, kFileDialogType, filter.label);
        if (!request_.filters.empty()) {
            // An index out of range falls back to the first filter: with three filters, 2 stays 2,
            // while 3 and -1 become 0.
            const int index =
                request_.filterIndex < std::ssize(request_.filters) ? std::max(0, request_.filterIndex) : 0;
            SelectItem(dialog_, kFileDialogType, index);
            patterns_ = request_.filters[index].patterns;
        }
        if (file_names::IsPattern(request_.name)) patterns_ = request_.name.filename();
        ShowDirectory(FirstDirectory());
        SetPath(dialog_, kFileDialogName, request_.name.filename());
        SetFocus(dialog_, kFileDialogName);
    }

    const char* StandardTitle() const { return purpose_ == Purpose::kOpen ? strings::kOpen : strings::kSaveAs; }

    // A remembered directory may have gone since.
    Path FirstDirectory() const {
        // An absolute name replaces the directory: "/home" with "/tmp/a.txt" gives "/tmp". When
        // both are empty, Resolve yields the current directory.
        const Path wanted = request_.directory / request_.name.parent_path();
        // The loop climbs to the nearest parent that can be listed, and stops at the root at the
        // latest.
        Path directory = file_names::Resolve(GetCurrentDirectory(), wanted.native());
        while (directory.has_relative_path() && !file_names::CanList(directory)) directory = directory.parent_path();
        // Ending at the root without having asked for it means that nothing on the way was usable,
        // so home is shown instead. A request for "/" itself is honoured.
        return directory.has_relative_path() || wanted == directory ? directory : HomeDirectory();
    }

    // ---- Browsing

    Path Directory() const { return GetFileDialogDirectory(dialog_); }

    // Row i shows paths[i]. The selection handlers depend on this when they index directories_ and
    // files_ by row.
    void FillList(int list, const std::vector<Path>& paths, const char* icon) {
        ClearItems(dialog_, list);
        for (const Path& path : paths) {
            const int row = AddItem(dialog_, list, PathText(path.filename()));
            SetItemIcon(dialog_, list, row, path.filename() == ".." ? "go-parent-folder" : icon);
        }
    }

    // Replaces files_ and with it the meaning of the row numbers, which is why selection_ holds
    // paths and not rows.
    void ShowFiles() {
        files_ = file_names::VisibleFiles(Directory(), patterns_);
        FillList(kFileDialogFiles, files_, "application-x-zerosize");
    }

    void ShowDirectory(const Path& directory) {
        // Must come before ShowFiles, which reads it back through Directory(). The value has to be
        // a Path exactly, or the cast in GetFileDialogDirectory finds nothing.
        WindowData(GetDlgItem(dialog_, kFileDialogDirectory)) = directory;
        SetText(dialog_, kFileDialogDirectory, PathText(directory));
        SelectItem(dialog_, kFileDialogPlaces, file_names::IndexOfPlace(places_, directory));
        // The root has no relative part and so no parent to go to.
        Enable(dialog_, kParentDirectory, directory.has_relative_path());
        directories_ = file_names::VisibleDirectories(directory);
        FillList(kFileDialogDirectories, directories_, "folder");
        ShowFiles();
    }

    // Both checks come before any change, so a refused directory leaves the view, the name and the
    // selection as they were.
    bool Enter(const Path& directory) {
        if (!IsDirectory(directory)) return Refuse(directory, strings::kNoSuchDirectory);
        if (!file_names::CanList(directory)) return Refuse(directory, strings::kCannotReadDirectory);
        // A name to save under goes along; names picked for opening belong to the directory left.
        if (purpose_ == Purpose::kOpen && NameIsSelection()) SetText(dialog_, kFileDialogName, "");
        // Cleared after NameIsSelection has looked at it. When saving, "a.txt" picked in /x stays
        // in the edit, and after entering /y it counts as typed and means /y/a.txt.
        selection_.clear();
        ShowDirectory(directory);
        return true;
    }

    // True means that a row was selected, even if Enter refused it, so that the key press is not
    // then taken for OK.
    bool EnterSelectedDirectory() {
        const int row = GetSelectedItem(dialog_, kFileDialogDirectories);
        if (row == kNoItem) return false;
        // Resolve folds the parent row: "/home/user/.." becomes "/home".
        Enter(file_names::Resolve(Directory(), directories_[row].native()));
        return true;
    }

    void EnterSelectedPlace() {
        const int row = GetSelectedItem(dialog_, kFileDialogPlaces);
        if (row != kNoItem) Enter(places_[row].directory);
    }

    void ApplySelectedFilter() {
        const int row = GetSelectedItem(dialog_, kFileDialogType);
        // A row beyond the request's filters has no patterns here, so the list stays as it is.
        if (row == kNoItem || row >= std::ssize(request_.filters)) return;
        patterns_ = request_.filters[row].patterns;
        // A pattern left in the edit would contradict the filter just chosen. An ordinary name is
        // kept.
        if (file_names::IsPattern(GetPath(dialog_, kFileDialogName))) SetText(dialog_, kFileDialogName, "");
        ShowFiles();
    }

    // ---- Picking from the list

    void NameSelectedFiles() {
        selection_.clear();
        for (int row : GetSelectedItems(dialog_, kFileDialogFiles)) selection_.push_back(files_[row]);
        SetPath(dialog_, kFileDialogName, file_names::JoinNames(selection_));
        // Read back from the edit instead of kept as built, because the edit may hold the text
        // differently. NameIsSelection can then tell whether the user has changed it since.
        selectionText_ = GetPath(dialog_, kFileDialogName);
    }

    // Then the files are taken from the list, for the edit cannot spell every name, nor hold thousands.
    bool NameIsSelection() const { return !selection_.empty() && GetPath(dialog_, kFileDialogName) == selectionText_; }

    void SelectAll(bool select) {
        SelectAllItems(dialog_, kFileDialogFiles, select);
        NameSelectedFiles();
    }

    void AcceptSelectedFiles() {
        NameSelectedFiles();
        // Sent as a command, not called as Accept, so that the hook gets a double click just as it
        // gets the OK button.
        SendCommand(dialog_, IDOK);
    }

    // ---- OK

    bool Refuse(const Path& path, const char* reason) const {
        // With an empty path the reason stands alone, as for a name that is too long.
        return RefuseControl(dialog_, kFileDialogName, PathText(path) + reason);
    }

    // Empty when what was typed led elsewhere, or was nothing.
    std::vector<Path> TakeTypedNames() {
        const std::string typed = GetPath(dialog_, kFileDialogName);
        if (Trim(typed).empty()) return {};
        std::vector<Path> paths;
        // Without multiSelect the text is one name, quotes included.
        for (const std::string& name : request_.multiSelect ? file_names::SplitNames(typed) : std::vector{typed}) {
            paths.push_back(file_names::Resolve(Directory(), name));
        }
        // Just a single name can navigate; a directory among several is left to CheckName, which
        // refuses it. The slash is looked for in the typed text because Resolve drops it.
        if (paths.size() == 1 && Navigate(paths.front(), Trim(typed).ends_with('/'))) return {};
        // Extensions come after navigation, or a typed "src" would turn into "src.txt" before it
        // could be seen as a directory.
        for (Path& path : paths) {
            path = purpose_ == Purpose::kOpen ? file_names::FindWithExtension(path, request_.defaultExtension)
                                              : file_names::WithDefaultExtension(path, request_.defaultExtension);
        }
        return paths;
    }

    // Follows a typed directory or pattern. False when the path is neither.
    bool Navigate(const Path& path, bool meantAsDirectory) {
        // Counts as handled even when Enter refuses; the typed text then stays for correction. A
        // trailing slash on a missing directory thus ends in a refusal, not in a file of that
        // name.
        if (meantAsDirectory || IsDirectory(path)) {
            if (Enter(path)) SetText(dialog_, kFileDialogName, "");
        } else if (file_names::IsPattern(path) && !FileExists(path)) {
            patterns_ = path.filename();
            if (Enter(path.parent_path())) SetPath(dialog_, kFileDialogName, patterns_);
        } else {
            return false;
        }
        SetFocus(dialog_, kFileDialogName);
        return true;
    }

    bool CheckName(const Path& path) const {
        const Path directory = path.parent_path();
        if (!IsDirectory(directory)) return Refuse(directory, strings::kNoSuchDirectory);
        // Both sides count bytes, so a name with accented letters reaches the limit with fewer
        // characters.
        if (path.filename().native().size() > NAME_MAX) return Refuse({}, strings::kNameTooLong);
        if (const auto info = GetFileInfo(path)) return info->regular || Refuse(path, strings::kNotAFile);
        if (request_.fileMustExist) return Refuse(path, strings::kFileNotFound);
        // Reached for names that do not exist yet. Opening lets them pass when fileMustExist is
        // off; saving needs a directory that can take a new file.
        return purpose_ == Purpose::kOpen || IsWritable(directory) || Refuse(directory, strings::kCannotWriteDirectory);
    }

    bool MayOverwrite(const Path& path) const {
        if (purpose_ == Purpose::kOpen || !FileExists(path)) return true;
        // Refused even when overwritePrompt is off. The prompt itself has No as its default
        // button, so a stray Enter replaces nothing.
        if (!IsWritable(path)) return Refuse(path, strings::kFileIsReadOnly);
        return !request_.overwritePrompt ||
               MessageBox(dialog_, PathText(path) + strings::kReplaceFile, GetText(dialog_),
                          MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
    }

    void Accept() {
        std::vector<Path> paths = NameIsSelection() ? selection_ : TakeTypedNames();
        if (paths.empty()) return;
        // The first name that fails stops the whole OK and leaves the dialog open with no choice
        // stored. The overwrite question comes last, so that the user is not asked about a name
        // that is then turned down.
        for (Path& path : paths) {
            if (!CheckName(path) || (request_.accept && !request_.accept(dialog_, path)) || !MayOverwrite(path)) return;
        }
        choice_ = {.path = paths.front(),
                   .paths = paths,
                   .filterIndex = std::max(0, GetSelectedItem(dialog_, kFileDialogType)),
                   .readOnly = IsChecked(dialog_, kFileDialogReadOnly)};
        EndDialog(dialog_, IDOK);
    }

    // Held by reference, so the request must outlive Run.
    const FileDialog& request_;
    const Purpose purpose_;
    // Read once per dialog; a disk plugged in later shows up in the next one.
    const std::vector<file_names::Place> places_ = file_names::Places();
    Window dialog_;
    std::string patterns_ = "*";
    std::vector<Path> directories_, files_;  // the rows of the two lists
    std::vector<Path> selection_;
    Path selectionText_;
    std::optional<FileChoice> choice_;
};

}  // namespace

// The files list sits in a panel of its own so that Initialize can swap it for one with multiple
// selection. The extra controls go between the check box and the buttons.
Node FileDialogLayout(Node extraControls) {
    return Column{
        Row{Label{"&Places:"}, DropList{kFileDialogPlaces}.Chars(16), Label{kFileDialogDirectory}.Sunken().Grow(),
            ToolButton{kParentDirectory, "go-parent-folder"}.Tip("Parent directory")},
        Row{Column{Label{"&Directories:"}, List{kFileDialogDirectories}.Chars(26).Lines(kListLines)},
            Column{Label{"&Files:"}, Panel{kFilesPanel, FileList()}.Grow()}.Grow()}
            .Grow(),
        Form{Label{"File &Name:"}, Edit{kFileDialogName},  //
             Label{kFileDialogTypeLabel, "File &Type:"}, DropList{kFileDialogType}},
        CheckBox{kFileDialogReadOnly, "&Read Only"},
        std::move(extraControls),
        OkCancelHelp{kFileDialogHelp}};
}

std::optional<FileChoice> GetOpenFileName(const FileDialog& request) {
    return FileChooser(request, Purpose::kOpen).Run();
}

std::optional<FileChoice> GetSaveFileName(const FileDialog& request) {
    return FileChooser(request, Purpose::kSave).Run();
}

Path GetCurrentDirectory() {
    if (!currentDirectory) currentDirectory = StartDirectory();
    return *currentDirectory;
}

// Nothing is checked here, since FirstDirectory copes with a directory that cannot be listed. The
// working directory of the process stays untouched.
void SetCurrentDirectory(const Path& directory) { currentDirectory = directory; }

Path GetFileDialogDirectory(Window dialog) {
    // The pointer form of any_cast gives null instead of throwing when no Path is stored, and the
    // caller then gets an empty path.
    const Path* const directory = std::any_cast<Path>(&WindowData(GetDlgItem(dialog, kFileDialogDirectory)));
    return directory ? *directory : Path();
}

// Goes by message because the caller has the window and not the FileChooser behind it.
void SelectAllFiles(Window dialog, bool select) { SendMessage(dialog, {.id = kSelectAllFiles, .value = select}); }
