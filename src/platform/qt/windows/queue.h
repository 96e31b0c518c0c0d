#pragma once

#include <QKeyEvent>

#include "platform/message.h"

// The toolkit's side of the message queue.

// A key event, kept so that a standard control can still be given it after the program's loop has seen it.
struct NativeKey {
    explicit NativeKey(const QKeyEvent& event);

    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool repeated;
};

// The keys held when an input message was made.
struct InputState {
    unsigned modifiers = kNoModifier;
};

// Queues input. Keys have no window yet: they go to whichever has the focus when their turn comes.
void PostInput(Window window, Message message, InputState state);

// Queues what a control or window has to tell, ahead of the input that waits, so that it is handled before the next
// key.
void PostNotice(Window window, Message message);

// Has the window's size announced before the next message is taken.
void NoteResize(Window window);

// The one way from a toolkit handler into the program. An Unwind is held and raised again once the toolkit has
// returned; the call's result is then 0.
Result CallProgram(const std::function<Result()>& call);

// Lets a window's subclass see a message; true when it swallowed it.
bool OfferToSubclass(Window window, const Message& message);

// For tools that play the user. Called whenever no message is ready; `waiting` tells GetMessage from PeekMessage. It
// returns true when it has done something.
using IdleHook = std::function<bool(bool waiting)>;
void InstallIdleHook(IdleHook hook);

// For the same tools: asked by IsPumpDue besides the clock.
void InstallPumpHook(std::function<bool()> hook);

// For the same tools: the longest time between two turns of the toolkit since the last call, in milliseconds.
double TakeLongestToolkitWait();

// ---- Input

void InstallInputFilter();
unsigned FromQt(Qt::KeyboardModifiers modifiers);
void PostKey(const QKeyEvent& event);
void PostMouse(Window window, const QMouseEvent& event);
bool IsMouseCaptured();

// True while a key is being handed to the toolkit, which must then see it undisturbed.
bool IsReplayingKey();
void ReplayKey(QWidget* widget, const NativeKey& key);

// Gives a key to the menu or drop-down list that is open; false when none is.
bool GiveKeyToPopup(const Message& message);

void DispatchKey(const Message& message);

// F1 in an open menu. False when no menu is open.
bool AskForMenuHelp();
