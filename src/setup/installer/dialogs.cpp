/*
 * Puts the installer's questions, messages and progress on the screen. The templates give each
 * dialog's layout, and the handlers fill in its texts and react to its messages. Questions are
 * modal: the Ask functions bind their data to a handler, run the dialog and turn the id given to
 * EndDialog into their result, while directory answers go straight into the caller's Installation.
 * SetupProgress is modeless instead, so its user has to call KeepGoing regularly to have clicks
 * handled and to learn of a cancel.
 */
#include "setup/installer/dialogs.h"

#include <fmt/format.h>

#include "meter/meter.h"
#include "platform/system.h"
#include "setup/installer/strings.h"

namespace {

// The dialogs share these ids: kDetail is in both the progress and the overwrite dialog. kYesToAll
// is also a dialog result, so it has to differ from IDYES, IDNO and IDCANCEL.
enum Control {
    kMeter = 100,
    kDestination = 101,
    kDiskLabel = 102,
    kActivity = 103,
    kDetail = 104,
    kSource = 105,
    kAddGroup = 106,
    kYesToAll = 107,
    kInformation = 200,
};

constexpr int kPathChars = 48;
constexpr int kInformationChars = 40;
constexpr int kEdgeDistance = 10;
constexpr int kBelowThird = 40;
constexpr Size kPictureSize{64, 64};

Node CancelSetupButton() { return Button{IDCANCEL, "&Cancel Setup"}; }

const DialogTemplate kDestinationDialog{
    "SETUP_DESTINATION", strings::kSetupCaption,
    Column{
        Label{"Setup will install Kavrel in this directory, and create it if need be."},
        Form{Label{"Copy to:"}, Edit{kDestination}.MinChars(kPathChars)},
        CheckBox{kAddGroup, "Add group to Program Manager"}.Tip("Lists Kavrel in the desktop's menu of applications"),
        Buttons{Button{IDOK, "&OK"}, CancelSetupButton()}}};

const DialogTemplate kInsertDiskDialog{
    "SETUP_DISK", strings::kSetupCaption,
    Column{Label{"Please insert this disk, or name the directory that holds its files:"}, Label{kDiskLabel},
           Form{Label{"Copy from:"}, Edit{kSource}.MinChars(kPathChars)},
           Buttons{Button{IDOK, "&OK"}, CancelSetupButton()}}};

const DialogTemplate kProgressDialog{"SETUP_PROGRESS", strings::kSetupCaption,
                                     Column{Label{kActivity}, Label{kDetail}.Chars(kPathChars).Lines(2),
                                            Custom{kMeterClass, kMeter}, Buttons{CancelSetupButton()}}};

const DialogTemplate kOverwriteDialog{
    "SETUP_OVERWRITE", "Confirm File Overwrite",
    Column{Label{kDetail},
           Buttons{Button{IDYES, "&Yes"}, Button{kYesToAll, "Yes to &All"}, Button{IDNO, "&No"}.Default()}}};

const DialogTemplate kInfoPanel{"SETUP_INFORMATION", strings::kProduct,
                                Row{Picture{"mail-message", kPictureSize},
                                    Label{kInformation, strings::kProductInformation}.Chars(kInformationChars)}};

// Only a wish: a window manager may place the window as it likes.
void MoveTo(Window window, Point topLeft) {
    // Sizes the window to its content as well, so texts that affect the size have to be set first.
    const Size size = GetPreferredSize(window);
    MoveWindow(window, Rect{0, 0, size.width, size.height}.Offset(topLeft.x, topLeft.y));
}

// The dialogs that ask the user something stand centred across the screen, a little below a third of the room that it
// leaves them, clear of the progress dialog in the corner.
void PlaceQuestion(Window dialog) {
    const Size screen = GetScreenSize();
    const Size size = GetPreferredSize(dialog);
    // A 400 by 168 dialog on a 1024 by 768 screen goes to x = 624 / 2 = 312 and y = 600 / 3 + 40 =
    // 240.
    MoveTo(dialog, {(screen.width - size.width) / 2, (screen.height - size.height) / 3 + kBelowThird});
}

// "~" is the home directory, as it is in a shell.
Path FullPath(const Path& typed) {
    const std::string& text = typed.native();
    // With the home directory /home/u, "~/k" becomes /home/u/k; "~x" is not expanded and counts as
    // a relative name. Joining leaves an absolute path as it is, and lexically_normal folds ".."
    // without consulting the disk.
    const bool fromHome = text == "~" || text.starts_with("~/");
    return (fromHome ? Path(HomeDirectory().native() + text.substr(1)) : StartDirectory() / typed).lexically_normal();
}

// What the two dialogs that ask for a directory share.
bool HandleDirectoryEdit(Window dialog, const Message& message, int edit, Path& directory) {
    if (message.IsNotice(edit, Notice::kChange)) {
        // An emptied field greys OK, since FullPath would make the start directory of an empty
        // path.
        Enable(dialog, IDOK, !GetPath(dialog, edit).empty());
    } else if (message.IsCommand(IDOK)) {
        // Stored on OK alone, so a cancel leaves the caller's directory as it was.
        directory = FullPath(GetPath(dialog, edit));
        EndDialog(dialog, IDOK);
    } else if (message.IsCommand(IDCANCEL)) {
        EndDialog(dialog, IDCANCEL);
    } else {
        return false;
    }
    return true;
}

bool DestDirDlgProc(Installation& installation, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        SetText(dialog, installation.script.appName);
        SetPath(dialog, kDestination, FullPath(installation.script.defaultDirectory));
        SetChecked(dialog, kAddGroup);
        PlaceQuestion(dialog);
        return true;
    }
    // Read before HandleDirectoryEdit, which ends the dialog on the same message.
    if (message.IsCommand(IDOK)) installation.addGroup = IsChecked(dialog, kAddGroup);
    return HandleDirectoryEdit(dialog, message, kDestination, installation.destination);
}

bool InsertDiskDlgProc(Installation& installation, std::string_view label, Window dialog, const Message& message) {
    if (message.id != WM_INITDIALOG) return HandleDirectoryEdit(dialog, message, kSource, installation.source);
    SetText(dialog, installation.script.appName);
    SetText(dialog, kDiskLabel, label);
    // Offers the present source, so OK without typing tries the same place again, as after a
    // change of disk.
    SetPath(dialog, kSource, installation.source);
    PlaceQuestion(dialog);
    MessageBeep();
    return true;
}

bool OverwriteDlgProc(const Path& existing, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        SetText(dialog, kDetail, fmt::format(strings::kConfirmOverwrite, PathText(existing)));
        SetFocus(dialog, IDNO);
        PlaceQuestion(dialog);
        return true;
    }
    // The button's id becomes the result of DialogBox; AskOverwrite takes IDCANCEL for a no.
    for (const int button : std::initializer_list<int>{IDYES, kYesToAll, IDNO, IDCANCEL}) {
        if (message.IsCommand(button)) EndDialog(dialog, button);
    }
    return false;
}

// A greyed Cancel button is the record of the user's cancel.
bool ProgressDlgProc(Window dialog, const Message& message) {
    if (!message.IsCommand(IDCANCEL) && !message.IsCommand(IDOK)) return false;
    // Testing the button first means that a cancel, once confirmed, is not asked about again.
    if (IsEnabled(dialog, IDCANCEL) && ConfirmCancel(dialog)) Enable(dialog, IDCANCEL, false);
    return true;
}

}  // namespace

int SetupMessage(Window owner, std::string_view text, unsigned style) {
    return MessageBox(owner, text, strings::kSetupCaption, style);
}

bool ConfirmCancel(Window owner) {
    return SetupMessage(owner, strings::kConfirmCancel, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool AskRetry(Window owner, std::string_view failure) {
    // Cancel here brings up the second question, and a No to that counts as Retry.
    return SetupMessage(owner, failure, MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY || !ConfirmCancel(owner);
}

bool AskDestination(Installation& installation) {
    // std::ref is needed: std::bind_front would otherwise store a copy of the Installation, and
    // the answers would go into that.
    return DialogBox(kDestinationDialog, installation.background,
                     std::bind_front(DestDirDlgProc, std::ref(installation))) == IDOK;
}

bool AskForDisk(Installation& installation, Window owner, std::string_view label) {
    return DialogBox(kInsertDiskDialog, owner, std::bind_front(InsertDiskDlgProc, std::ref(installation), label)) ==
           IDOK;
}

Overwrite AskOverwrite(Window owner, const Path& existing) {
    const int button = DialogBox(kOverwriteDialog, owner, std::bind_front(OverwriteDlgProc, existing));
    if (button == kYesToAll) return Overwrite::kYesToAll;
    return button == IDYES ? Overwrite::kYes : Overwrite::kNo;
}

SetupProgress::SetupProgress(const Installation& installation, std::string_view activity, uint64_t partsInJob)
    : dialog_(CreateDialog(kProgressDialog, installation.background, ProgressDlgProc)) {
    SetText(dialog_, installation.script.appName);
    SetText(dialog_, kActivity, activity);
    ShowPartsComplete(0);
    SetMeterRange(GetDlgItem(dialog_, kMeter), static_cast<int64_t>(partsInJob));
    const Size screen = GetScreenSize();
    const Size size = GetPreferredSize(dialog_);
    // Bottom right corner: a 300 by 120 window on a 1024 by 768 screen goes to 714, 638.
    MoveTo(dialog_, {screen.width - size.width - kEdgeDistance, screen.height - size.height - kEdgeDistance});
}

SetupProgress::~SetupProgress() { DestroyWindow(dialog_); }

void SetupProgress::ShowItem(std::string_view item) const { SetText(dialog_, kDetail, item); }

void SetupProgress::ShowPartsComplete(uint64_t parts) const {
    SetMeterPosition(GetDlgItem(dialog_, kMeter), static_cast<int64_t>(parts));
}

bool SetupProgress::KeepGoing() const {
    // A waiting click on Cancel reaches ProgressDlgProc in here, question included, so the
    // button's state is up to date when it is read next. Nothing enables the button again, so
    // false stays false.
    PumpMessages(dialog_);
    return IsEnabled(dialog_, IDCANCEL);
}

Window CreateInfoPanel(Window owner) {
    const Window panel = CreateDialog(kInfoPanel, owner, {});
    MoveTo(panel, {kEdgeDistance, (GetScreenSize().height - GetPreferredSize(panel).height) / 3});
    // Disabled, it takes no mouse or keyboard input; it has no handler either.
    EnableWindow(panel, false);
    return panel;
}
