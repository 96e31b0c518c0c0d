// Acting as the user. Events enter the toolkit where the window system's do.

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include "platform/automation/automation.h"
#include "platform/qt/controls/control.h"

namespace automation {
namespace {

// Carries out user actions on the program's windows: keys, mouse, wheel, file drops, menu commands
// and control changes. Window and control actions start with CheckReach and commands with
// CheckCommand; each returns the reason for a refusal, or nothing when the way is free. Keys and
// mouse buttons then go through Strike and SendMouse into Qt's window-system entry points, while
// the wheel and drops are sent straight to the widget. Mouse calls share a made-up clock, the held
// buttons and the window of the last press, so a drag must be played in order: press, moves,
// release.
constexpr int kPauseBetweenClicks = 1000;  // too long for a double click
constexpr int kWheelNotch = 120;
constexpr int kIndicatorX = 8;  // of a check box or radio button

// Event time in milliseconds, unrelated to real time. It only grows, and the gaps between presses
// decide what counts as a double click.
int mouseClock = 0;
Qt::MouseButtons heldButtons;
// Window that got the last press. While a button is held it gets the moves and the release too, as
// with a real mouse grab. It becomes null if that window is destroyed.
QPointer<QWidget> pressedWindow;

Qt::KeyboardModifiers ToQtModifiers(unsigned modifiers) {
    return (modifiers & kShift ? Qt::ShiftModifier : Qt::NoModifier) |
           (modifiers & kCtrl ? Qt::ControlModifier : Qt::NoModifier) |
           (modifiers & kAlt ? Qt::AltModifier : Qt::NoModifier);
}

// Presses and releases one key in the active window. With none active or visible, the top dialog
// gets it, else the frame.
Problem Strike(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QWidget* target = QApplication::activeWindow();
    if (!target || !target->isVisible()) target = ClientWidget(TopDialog() ? TopDialog() : Frame());
    if (!target) return "no window takes keys";
    // The press may destroy the window, as Escape can in a dialog. The QPointer is then null for
    // the release instead of dangling.
    const QPointer<QWindow> window = target->window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    return {};
}

// Turns one action at a point of the widget into a window-system event. The point goes through
// global coordinates because the receiving window may not be the widget's own during a drag.
void SendMouse(QWidget* widget, MouseAction action, QPoint point, unsigned modifiers = kNoModifier) {
    const QPoint global = widget->mapToGlobal(point);
    QWidget* window = heldButtons && pressedWindow ? pressedWindow.data() : widget->window();
    const bool right = action == MouseAction::kRightPress || action == MouseAction::kRightRelease;
    const bool release = action == MouseAction::kRelease || action == MouseAction::kRightRelease;
    const Qt::MouseButton button = action == MouseAction::kMove ? Qt::NoButton
                                   : right                      ? Qt::RightButton
                                                                : Qt::LeftButton;
    const QEvent::Type type = action == MouseAction::kMove ? QEvent::MouseMove
                              : release                    ? QEvent::MouseButtonRelease
                                                           : QEvent::MouseButtonPress;
    // Updated before the event is sent, since Qt expects the button state after the change: a
    // press includes its button, a release does not. A move passes NoButton and changes nothing.
    heldButtons.setFlag(button, !release);
    if (type == QEvent::MouseButtonPress) pressedWindow = window;
    // An ordinary press comes 1000 ms after the event before it, anything else 1 ms. From 0, a
    // double click runs press 1000, release 1001, second press 1002, release 1003; the next plain
    // press is at 2003 and starts afresh.
    mouseClock += type == QEvent::MouseButtonPress && action != MouseAction::kSecondPress ? kPauseBetweenClicks : 1;
    qt_handleMouseEvent(window->windowHandle(), window->mapFromGlobal(global), global, heldButtons, button, type,
                        ToQtModifiers(modifiers), mouseClock);
}

void Click(QWidget* widget, QPoint point, MouseAction press = MouseAction::kPress) {
    SendMouse(widget, press, point);
    SendMouse(widget, MouseAction::kRelease, point);
}

// The order matters: the handle must be known to exist before its top-level record is looked up
// and used.
Problem CheckReach(Window window) {
    if (!IsWindow(window)) return "no such window or control";
    if (!TopLevelOf(window)->TakesInput()) return "its window takes no input";
    if (!IsWindowVisible(window)) return "it is hidden";
    if (!IsWindowEnabled(window)) return "it is greyed";
    return {};
}

// A window manager activates the window that is clicked.
void ActivateForClick(Window window) {
    // Callers have already passed CheckReach, so the window exists. A window that does not
    // activate leaves the active one as it is.
    const RecordPtr top = TopLevelOf(window);
    if (!top->activates || QApplication::activeWindow() == top->outer) return;
    top->outer->activateWindow();
    // activateWindow is a request to the window system. This makes Qt regard the window as active
    // at once, so keys that follow go to it.
    QApplication::setActiveWindow(top->outer);
}

// Searches submenus depth first. An item inside a greyed submenu cannot be reached, so the greyed
// submenu's own action is returned and the caller's isEnabled test fails as it should.
QAction* FindAction(const QMenu& menu, int id) {
    for (QAction* action : menu.actions()) {
        QAction* found = action->menu() ? FindAction(*action->menu(), id) : action->data() == id ? action : nullptr;
        if (found) return action->isEnabled() ? found : action;
    }
    return nullptr;
}

// Gives null when the open popup is not a menu, such as a combo box's list.
QAction* ActionInOpenMenu(int id) {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu ? FindAction(*menu, id) : nullptr;
}

// Dialogs are passed over, because a control there may use the same number as a command.
Window ToolButtonOf(int id) {
    for (const RecordPtr& top : TopLevelRecords()) {
        const RecordPtr button = FindRecord(GetDlgItem(top->handle, id));
        if (top->role != Role::kDialog && button && button->control &&
            button->control->node.kind == Node::kToolButton) {
            return button->handle;
        }
    }
    return {};
}

bool IsInWindowList(int id) { return std::ranges::count(WindowListItems(*FindRecord(Frame())), id, &MenuItem::id) > 0; }

// Looks where a user could find the command: an open menu first, then the menu bar, the window
// list and the tool buttons. The open menu comes before the test of the frame, so its items stay
// available while a dialog disables the frame.
Problem CheckCommand(int id) {
    if (const QAction* action = ActionInOpenMenu(id)) return action->isEnabled() ? Problem() : "it is greyed";
    if (!IsWindowEnabled(Frame())) return "a dialog is in the way";
    // Gives the program its cue to bring the menu up to date. It must come before the item's state
    // is read, or the greying could be stale.
    SendMessage(Frame(), {.id = WM_INITMENU});
    const Menu menu = GetMenu(Frame());
    if (HasMenuItem(menu, id)) return IsMenuItemEnabled(menu, id) ? Problem() : "it is greyed";
    if (IsInWindowList(id)) return {};
    return ToolButtonOf(id) ? CheckReach(ToolButtonOf(id)) : "no menu item or tool button has that id";
}

Control* ControlOf(Window window) {
    const RecordPtr record = FindRecord(window);
    return record ? record->control.get() : nullptr;
}

}  // namespace

Problem PressKey(std::string_view name) {
    QString spelled = QString::fromUtf8(name.data(), name.size());
    // Qt's names differ: its "Enter" is the keypad key, and the page keys are spelled "PgUp" and
    // "PgDown".
    spelled.replace("Enter", "Return").replace("PageUp", "PgUp").replace("PageDown", "PgDown");
    const QKeySequence sequence = QKeySequence::fromString(spelled);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return "no such key";
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    int key = sequence[0].key();
    QString text;
    // Key codes below Key_Escape are character codes, so such a key also types text: "A" gives
    // "a", "Shift+A" gives "A". With Ctrl it gives none, so "Ctrl+S" stays a pure shortcut.
    if (key < Qt::Key_Escape && !(modifiers & Qt::ControlModifier)) {
        text = modifiers & Qt::ShiftModifier ? QChar(key) : QChar(key).toLower();
    }
    // Qt reports Shift+Tab as a key of its own, and moving the focus backwards depends on that.
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    return Strike(key, modifiers, text);
}

Problem TypeCharacter(char32_t character) {
    if (character == '\n') return Strike(Qt::Key_Return, Qt::NoModifier, "\r");
    if (character == '\t') return Strike(Qt::Key_Tab, Qt::NoModifier, "\t");
    // Qt names letter keys by their capitals: 'a' is sent as key 0x41 with the text "a", 'A' as
    // the same key with Shift and the text "A". The text carries the character itself, whatever
    // the key code.
    return Strike(static_cast<int>(QChar::toUpper(character)),
                  QChar::isUpper(character) ? Qt::ShiftModifier : Qt::NoModifier, QString::fromUcs4(&character, 1));
}

Problem UseMouse(Window window, MouseAction action, Point point, unsigned modifiers) {
    // True for a press or a hover with no button held. The rest of a drag skips the checks, so a
    // release still arrives when the window has meanwhile been hidden, greyed or destroyed;
    // otherwise the button would stay held for later calls.
    const bool begins = !heldButtons && action != MouseAction::kRelease && action != MouseAction::kRightRelease;
    if (const Problem problem = begins ? CheckReach(window) : Problem()) return problem;
    if (begins && action != MouseAction::kMove) ActivateForClick(window);
    // If the window is gone, the point is taken in the frame's client area. SendMouse still
    // directs a drag's events to the pressed window while that exists.
    QWidget* widget = ClientWidget(IsWindow(window) ? window : Frame());
    if (widget) SendMouse(widget, action, ToQt(point), modifiers);
    return {};
}

Problem TurnWheel(Window window, int notchesDown) {
    if (const Problem problem = CheckReach(window)) return problem;
    QWidget* widget = ClientWidget(window);
    const QPoint centre = widget->rect().center();
    // Qt counts turns towards the user as negative: 2 notches down give a delta of -240.
    QWheelEvent event(centre, widget->mapToGlobal(centre), {}, {0, -notchesDown * kWheelNotch}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return {};
}

Problem DropFile(Window window, Point point, const Path& file) {
    if (const Problem problem = CheckReach(window)) return problem;
    QMimeData data;
    // A file URL needs a full path, so a relative one is resolved against the current directory.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(file)))});
    QDragEnterEvent enter(ToQt(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ClientWidget(window), &enter);
    // A drop follows only an accepted enter, as in a real drag.
    if (!enter.isAccepted()) return "the window takes no files";
    QDropEvent drop(ToQt(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ClientWidget(window), &drop);
    return {};
}

// This runs the whole check, so it may send WM_INITMENU as well.
bool CanChooseCommand(int id) { return !CheckCommand(id); }

bool IsCommandChecked(int id) {
    const Control* button = ControlOf(ToolButtonOf(id));
    const Menu menu = GetMenu(Frame());
    // The menu item decides if there is one; the tool button is asked only when the menu lacks the
    // id.
    return HasMenuItem(menu, id) ? IsMenuItemChecked(menu, id) : button && button->button->isChecked();
}

Problem ChooseCommand(int id) {
    if (const Problem problem = CheckCommand(id)) return problem;
    // Found before the popups close, because afterwards there is no open menu to search. The
    // popups close before the command runs, so a dialog it opens does not come up under a menu.
    QAction* action = ActionInOpenMenu(id);
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // An item of the open menu is triggered at once. A menu bar or window list command is posted,
    // so this returns before it has run. What remains is a tool button, which is clicked.
    if (action) action->trigger();
    else if (HasMenuItem(GetMenu(Frame()), id) || IsInWindowList(id)) PostCommand(Frame(), id);
    else return PressButton(ToolButtonOf(id));
    return {};
}

bool CanReach(Window control) { return !CheckReach(control); }

Problem FocusControl(Window control) {
    if (const Problem problem = CheckReach(control)) return problem;
    ActivateForClick(control);
    // Sets the focus with the reason a click would give, but sends no mouse event, so nothing in
    // the control is pressed or moved.
    ClientWidget(control)->setFocus(Qt::MouseFocusReason);
    return {};
}

Problem PressButton(Window window) {
    if (const Problem problem = CheckReach(window)) return problem;
    const Control* control = ControlOf(window);
    if (!control || !control->button) return "it is not a button";
    QPoint point = control->button->rect().center();
    // A click beyond the label of a wide check box or radio button does nothing. In one 200 pixels
    // wide the centre is x = 99, possibly past a short label; x = 8 hits the indicator.
    if (control->node.kind == Node::kCheckBox || control->node.kind == Node::kRadio) point.setX(kIndicatorX);
    ActivateForClick(window);
    Click(control->button, point);
    return {};
}

Problem EnterText(Window window, std::string_view text) {
    if (const Problem problem = CheckReach(window)) return problem;
    const Control* control = ControlOf(window);
    const QString entered = QString::fromUtf8(text.data(), text.size());
    if (control && control->node.Has(Node::kReadOnly)) return "it is read-only";
    if (control && control->line) {
        // Inserting over the selection replaces the text as typing would. setText would also clear
        // the undo history.
        control->line->selectAll();
        control->line->insert(entered);
    } else if (control && control->multiLine) {
        control->multiLine->selectAll();
        control->multiLine->insertPlainText(entered);
    } else if (control && control->combo && control->combo->findText(entered) >= 0) {
        // A combo box without an edit field takes only the exact text of one of its rows, case
        // included, and is then set by choosing that row.
        return ChooseRow(window, control->combo->findText(entered));
    } else {
        return "it does not take that text";
    }
    return {};
}

Problem ChooseRow(Window window, int index, bool doubleClick) {
    if (const Problem problem = CheckReach(window)) return problem;
    const Control* control = ControlOf(window);
    if (!control || !control->Rows()) return "it has no rows";
    if (index < 0 || index >= control->Rows()->rowCount()) return "it has no such row";
    if (control->combo) {
        control->combo->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted
        // here for the program to notice. A combo box ignores doubleClick.
        emit control->combo->activated(index);
        return {};
    }
    // The index was checked above, so a list yields a point. RowPoint also scrolls the row into
    // view, without which the click could miss it.
    const QPoint point = ToQt(*RowPoint(window, index));
    Click(ClientWidget(window), point);
    if (doubleClick) Click(ClientWidget(window), point, MouseAction::kSecondPress);
    return {};
}

std::optional<Point> RowPoint(Window window, int index) {
    const Control* control = ControlOf(window);
    QListWidget* list = control ? control->list : nullptr;
    // An index equal to the row count is allowed and means the end of the list. An empty list has
    // no point at all.
    if (!list || index < 0 || index > list->count() || list->count() == 0) return std::nullopt;
    const QListWidgetItem* item = list->item(std::min(index, list->count() - 1));
    // Must come before the rectangle is read, since that is relative to the viewport and moves
    // with scrolling.
    list->scrollToItem(item);
    const QRect row = list->visualItemRect(item);
    // In a list of 3 rows, index 1 gives a point one pixel below the top of row 1, and index 3
    // gives the bottom edge of row 2, the last one.
    const QPoint point(row.left() + kIndicatorX, index < list->count() ? row.top() + 1 : row.bottom());
    return FromQt(list->viewport()->mapTo(ClientWidget(window), point));
}

void PutOnClipboard(std::string_view mimeType, std::string_view bytes) {
    // The clipboard takes ownership in setMimeData, so this is not deleted here.
    auto* data = new QMimeData;
    data->setData(ToQt(mimeType), QByteArray(bytes.data(), bytes.size()));
    // Adds the decoded picture beside the raw bytes, for readers that ask Qt for an image rather
    // than for this type.
    if (mimeType.starts_with("image/")) data->setImageData(QImage::fromData(data->data(ToQt(mimeType))));
    QApplication::clipboard()->setMimeData(data);
}

std::string ClipboardBytes(std::string_view mimeType) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // A form that the clipboard lacks reads as an empty string, just like one that holds no bytes.
    return data ? data->data(ToQt(mimeType)).toStdString() : std::string();
}

}  // namespace automation
