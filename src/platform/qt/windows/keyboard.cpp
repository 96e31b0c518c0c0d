// Every key passes through the program's loop. One that is meant for a standard control is given back to the toolkit
// when it is dispatched.

#include <QApplication>
#include <QMenuBar>

#include "base/scoped.h"
#include "platform/qt/controls/control.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

// Bits of the window system's modifier state.
constexpr unsigned kCapsLockMask = 0x02;
constexpr unsigned kNumLockMask = 0x10;

// Searched by the toolkit's key. Several of those may share one code: Backtab is VK_TAB, with
// Shift left to the modifiers, and both Enter keys are VK_RETURN.
constexpr std::pair<int, Key> kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},   {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Shift, VK_SHIFT},    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_NumLock, VK_NUMLOCK},
};

// The state after the latest key press to arrive, which may be ahead of the key now being
// dispatched. It is 0, so both locks read as off, until the first press.
unsigned lockState = 0;
bool replaying = false;

Key KeyOf(int key) {
    // Letters and digits have the same codes on both sides. The function keys are shifted as a
    // block, so F5 becomes VK_F1 + 4. What is not covered here or in the table gives VK_NONE.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return Key{key};
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return Key{VK_F1 + key - Qt::Key_F1};
    const auto* found = std::ranges::find(kKeys, key, &std::pair<int, Key>::first);
    return found == std::end(kKeys) ? VK_NONE : found->second;
}

// An event carries the state from before it, and a lock key's own release still shows it locked.
void NoteLockKeys(const QKeyEvent& event) {
    const unsigned own = event.key() == Qt::Key_CapsLock  ? kCapsLockMask
                         : event.key() == Qt::Key_NumLock ? kNumLockMask
                                                          : 0;
    // Flipping the key's own bit gives the state after the press: Caps Lock pressed while off
    // turns 0x00 into 0x02, and pressed while on turns 0x02 into 0x00. Other keys flip nothing.
    if (event.type() == QEvent::KeyPress) lockState = event.nativeModifiers() ^ own;
}

// What a key-down types, as UTF-32.
std::u32string TypedBy(const Message& message) {
    // With Ctrl only these two keys type; the character message tells that it was held.
    if (message.id == WM_KEYDOWN && message.modifiers == kCtrl && message.native &&
        (message.native->key == Qt::Key_Space || message.native->key == Qt::Key_Backslash)) {
        return {static_cast<char32_t>(message.native->key)};
    }
    if (message.id != WM_KEYDOWN || (message.modifiers & (kCtrl | kAlt))) return {};
    // The codes of these keys are also the control characters they type, such as 13 for Enter.
    // They are handled first because the filter below would drop them.
    if (message.key == VK_BACK || message.key == VK_TAB || message.key == VK_RETURN || message.key == VK_ESCAPE) {
        return {static_cast<char32_t>(message.key)};
    }
    // A string, since one key event can carry several characters. The native key must be present
    // on a key-down that gets this far.
    std::u32string typed = message.native->text.toStdU32String();
    std::erase_if(typed, [](char32_t c) { return c < ' ' || c == 0x7F; });
    return typed;
}

Message CharacterMessage(const Message& key, char character) {
    return {.id = WM_CHAR, .modifiers = key.modifiers, .character = character, .window = key.window};
}

// The window gets the key-down first and then one WM_CHAR for each character typed. A character
// that FromUnicode cannot convert gives a beep, and the rest still follow.
void GiveKeyToWindow(const Message& message) {
    SendMessage(message.window, message);
    for (const char32_t typed : TypedBy(message)) {
        if (const auto character = FromUnicode(typed)) {
            SendMessage(message.window, CharacterMessage(message, *character));
        } else {
            MessageBeep();
        }
    }
}

// The subclass is offered the key and then its characters, and the first it takes ends the whole
// key. Only what it leaves reaches the toolkit's widget.
void GiveKeyToControl(const RecordPtr& record, const Message& message) {
    if (OfferToSubclass(message.window, message)) return;
    for (const char32_t typed : TypedBy(message)) {
        const auto character = FromUnicode(typed);
        // A character that cannot be converted is refused before the widget sees it, except in a
        // control that holds a path.
        if (!character && !record->control->holdsPath) return MessageBeep();
        if (character && OfferToSubclass(message.window, CharacterMessage(message, *character))) return;
    }
    // The subclass may have destroyed the control while it looked at the key.
    if (record->dying || StepSpinByKey(*record, message)) return;
    QWidget* focus = record->outer->window()->focusWidget();
    // A control can consist of several widgets. The one inside it with the focus gets the key; if
    // the focus lies elsewhere, the outer widget does.
    ReplayKey(RecordOfWidget(focus) == record ? focus : record->outer.data(), *message.native);
}

}  // namespace

// Copies the event's contents, because the message waits in the queue after the toolkit's event is
// gone.
NativeKey::NativeKey(const QKeyEvent& event)
    : type(event.type()),
      key(event.key()),
      modifiers(event.modifiers()),
      text(event.text()),
      repeated(event.isAutoRepeat()) {}

unsigned FromQt(Qt::KeyboardModifiers modifiers) {
    // Other modifiers, such as the keypad flag, are dropped, so comparing the result with kCtrl
    // alone is exact.
    return (modifiers & Qt::ShiftModifier ? kShift : kNoModifier) |
           (modifiers & Qt::ControlModifier ? kCtrl : kNoModifier) | (modifiers & Qt::AltModifier ? kAlt : kNoModifier);
}

void PostKey(const QKeyEvent& event) {
    // Done on arrival, before the key is queued, so the lock state does not wait for the program's
    // loop.
    NoteLockKeys(event);
    const unsigned modifiers = FromQt(event.modifiers());
    // No window is named here, so the receiver is still open when the key is posted.
    PostInput({},
              {.id = event.type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP,
               .key = KeyOf(event.key()),
               .modifiers = modifiers,
               .native = std::make_shared<NativeKey>(event)},
              {.modifiers = modifiers});
}

bool IsReplayingKey() { return replaying; }

void ReplayKey(QWidget* widget, const NativeKey& key) {
    // While this is set, FilterKey lets key events pass. Without it, a key given back to the
    // toolkit could be posted to the program again.
    const ScopedValue replay(replaying, true);
    QKeyEvent event(key.type, key.key, key.modifiers, key.text, key.repeated);
    QApplication::sendEvent(widget, &event);
}

bool GiveKeyToPopup(const Message& message) {
    QWidget* popup = QApplication::activePopupWidget();
    // A menu bar worked by keyboard is no popup, but it holds the focus and needs its keys just
    // the same.
    if (!popup) popup = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!popup) return false;
    // If the request for help is not taken up, F1 goes on to the menu like other keys.
    if (message.id == WM_KEYDOWN && message.key == VK_F1 && AskForMenuHelp()) return true;
    // A popup window may have a focused widget inside, which gets the key in its place. True is
    // returned even if the widget ignores the key, so it does not reach the window behind.
    ReplayKey(popup->isWindow() && popup->focusWidget() ? popup->focusWidget() : popup, *message.native);
    return true;
}

void DispatchKey(const Message& message) {
    const RecordPtr record = FindRecord(message.window);
    // The window may be gone by the time its key is dispatched; the key is then dropped.
    if (!record) return;
    if (record->control) GiveKeyToControl(record, message);
    else if (message.modifiers & kAlt) ReplayKey(record->client, *message.native);  // a mnemonic
    else GiveKeyToWindow(message);
}

bool IsCapsLockOn() { return lockState & kCapsLockMask; }
bool IsNumLockOn() { return lockState & kNumLockMask; }
