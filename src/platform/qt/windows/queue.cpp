/*
 * Merges posted messages, user input, notices, repaints and timers into the one stream that a
 * program's message loop reads. GetMessage and PeekMessage both draw from TakeReady, which gives
 * the toolkit a turn when needed, settles what changed in it and then picks by rank: notice,
 * queued message, paint, timer. DispatchMessage hands the result on to its window. A toolkit
 * handler enters the program through CallProgram, and an Unwind held there is thrown again by the
 * next Settle. The functions share their state without a lock, so they belong on one thread.
 */
#include "platform/qt/windows/queue.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <deque>
#include <set>

#include "base/scoped.h"
#include "platform/qt/windows/record.h"
#include "platform/system.h"
#include "platform/unwind.h"

namespace {

constexpr int kMostMessagesPerPump = 1000;  // so that a window that always has more cannot stall the work

// Layouts answer one event with another, so the toolkit is at rest only after a few empty rounds.
constexpr int kQuietRounds = 2;

struct QueuedMessage {
    Message message;
    std::optional<InputState> input;
};

struct Timer {
    int period;
    int64_t due;
};

std::deque<QueuedMessage> queue;
std::deque<Message> notices;
std::set<Window> resized;
std::map<std::pair<Window, int>, Timer> timers;
std::optional<int> quitCode;
std::optional<Unwind> heldUnwind;
int callDepth = 0;
InputState inputState;
IdleHook idleHook;
std::function<bool()> pumpHook;
int64_t lastToolkitTurn = 0;

// When the toolkit last had its turn, on a finer clock than TickCount, and the longest wait for one since it was asked.
std::chrono::steady_clock::time_point turnEnded = std::chrono::steady_clock::now();
std::chrono::steady_clock::duration longestWait{};

bool IsPumpIntervalOver() { return TickCount() - lastToolkitTurn >= kPumpInterval; }

void RunToolkit(QEventLoop::ProcessEventsFlags flags) {
    longestWait = std::max(longestWait, std::chrono::steady_clock::now() - turnEnded);
    // processEvents leaves deferred deletions alone, so they are sent by hand, but not while a
    // CallProgram is on the stack: a handler further up may belong to the very widget that waits
    // to be deleted.
    if (callDepth == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(flags);
    lastToolkitTurn = TickCount();
    turnEnded = std::chrono::steady_clock::now();
}

void WaitForToolkit() {
    QTimer alarm;
    if (!timers.empty()) {
        const auto first = std::ranges::min_element(timers, {}, [](const auto& timer) { return timer.second.due; });
        // The alarm has no slot; its timeout merely ends the wait when the first timer falls due.
        // An overdue timer gives 0 instead of a negative interval.
        alarm.start(static_cast<int>(std::max<int64_t>(first->second.due - TickCount(), 0)));
    }
    RunToolkit(QEventLoop::WaitForMoreEvents);
}

// Tells the program what the user has changed inside the toolkit.
void Settle() {
    // Emptied before the throw, or the next Settle would throw it again and CallProgram would go
    // on refusing calls.
    if (heldUnwind) throw *std::exchange(heldUnwind, std::nullopt);
    SettleMdiActivation();
    SettleFocus();
    while (!resized.empty()) AnnounceSize(resized.extract(resized.begin()).value());
}

std::optional<Message> TakeQueued() {
    if (!notices.empty()) {
        Message notice = std::move(notices.front());
        notices.pop_front();
        return notice;
    }
    if (queue.empty()) return std::nullopt;
    auto [message, input] = std::move(queue.front());
    queue.pop_front();
    if (!input) return message;
    inputState = *input;
    // An open popup took the key. The empty message tells the loop that something was handled;
    // std::nullopt would mean that the queue had nothing.
    if (message.native && GiveKeyToPopup(message)) return Message{};
    if (!message.window) message.window = KeyboardTarget();
    return message;
}

std::optional<Message> TakeTimer() {
    std::erase_if(timers, [](const auto& timer) { return !IsWindow(timer.first.first); });
    const int64_t now = TickCount();
    for (auto& [name, timer] : timers) {
        if (timer.due > now) continue;
        // Counts from now, so missed ticks are not made up: with a period of 100, a timer due at
        // 1000 but taken at 1350 gives one message and is next due at 1450.
        timer.due = now + timer.period;
        return Message{.id = WM_TIMER, .command = name.second, .window = name.first};
    }
    return std::nullopt;
}

std::optional<Message> TakeReady() {
    if ((queue.empty() && notices.empty()) || IsPumpIntervalOver()) RunToolkit(QEventLoop::AllEvents);
    Settle();
    if (auto message = TakeQueued()) return message;
    if (const Window window = WindowNeedingPaint()) return Message{.id = WM_PAINT, .window = window};
    return TakeTimer();
}

bool IsSubclassMessage(MessageId id) {
    return id == WM_SETFOCUS || id == WM_KILLFOCUS || (id >= WM_KEYDOWN && id <= WM_RBUTTONUP);
}

}  // namespace

bool OfferToSubclass(Window window, const Message& message) {
    const RecordPtr record = FindRecord(window);
    if (!record || !record->subclass || !IsSubclassMessage(message.id)) return false;
    // A copy, because the subclass may replace itself through Subclass while it runs.
    const SubclassProc subclass = record->subclass;
    return subclass(window, message);
}

Result SendMessage(Window window, Message message) {
    message.window = window;
    if (OfferToSubclass(window, message)) return 0;
    // Looked up after the subclass has run, since that may have destroyed the window. The shared
    // pointer keeps the record and its procedure alive through the call.
    const RecordPtr record = FindRecord(window);
    return record && record->procedure ? record->procedure(window, message) : 0;
}

Result SendCommand(Window window, int command, int64_t value) {
    return SendMessage(window, {.id = WM_COMMAND, .command = command, .value = value});
}

void PostMessage(Window window, Message message) {
    message.window = window;
    if (IsWindow(window)) queue.push_back({std::move(message)});
}

void PostCommand(Window window, int command, int64_t value) {
    PostMessage(window, {.id = WM_COMMAND, .command = command, .value = value});
}

void PostQuitMessage(int exitCode) { quitCode = exitCode; }

void PostInput(Window window, Message message, InputState state) {
    message.window = window;
    // Looks at the newest entry alone, so moves do not merge across a click: in one window, move,
    // move, click, move leaves move, click, move.
    const bool supersedes = message.id == WM_MOUSEMOVE && !queue.empty() && queue.back().message.id == WM_MOUSEMOVE &&
                            queue.back().message.window == window;
    if (supersedes) queue.pop_back();
    queue.push_back({std::move(message), state});
}

void PostNotice(Window window, Message message) {
    message.window = window;
    notices.push_back(std::move(message));
}

void NoteResize(Window window) { resized.insert(window); }

Result CallProgram(const std::function<Result()>& call) {
    if (heldUnwind) return 0;
    const ScopedValue depth(callDepth, callDepth + 1);
    try {
        return call();
    } catch (const Unwind& unwind) {
        heldUnwind = unwind;
        return 0;
    }
}

void InstallIdleHook(IdleHook hook) { idleHook = std::move(hook); }

void InstallPumpHook(std::function<bool()> hook) { pumpHook = std::move(hook); }

double TakeLongestToolkitWait() {
    const auto wait = std::max(std::exchange(longestWait, {}), std::chrono::steady_clock::now() - turnEnded);
    return std::chrono::duration<double, std::milli>(wait).count();
}

bool GetMessage(Message& message) {
    for (int quietRounds = 0;;) {
        if (quitCode && queue.empty()) {
            message = {.id = WM_QUIT, .value = *std::exchange(quitCode, std::nullopt)};
            return false;
        }
        if (auto ready = TakeReady()) {
            message = std::move(*ready);
            return true;
        }
        // With a quit pending there must be no wait: the next round finds the queue empty and
        // returns WM_QUIT. With an idle hook, a first empty round leads to another; the second
        // asks the hook, and the wait follows if the hook did nothing.
        if (quitCode || (idleHook && ++quietRounds < kQuietRounds)) continue;
        quietRounds = 0;
        if (!idleHook || !idleHook(true)) WaitForToolkit();
    }
}

std::optional<Message> PeekMessage() {
    auto message = TakeReady();
    // One more try if the hook did something. A pending quit is not reported here but stays for
    // GetMessage.
    return !message && idleHook && idleHook(false) ? TakeReady() : message;
}

void DispatchMessage(const Message& message) {
    if (message.id == WM_PAINT) PaintWindow(message.window);
    else if (message.native) DispatchKey(message);
    else SendMessage(message.window, message);
}

bool IsPumpDue() { return IsPumpIntervalOver() || (pumpHook && pumpHook()); }

void PumpMessages(Window dialog) {
    for (int count = 0; count < kMostMessagesPerPump; ++count) {
        const auto message = PeekMessage();
        if (!message) return;
        if (!IsDialogMessage(dialog, *message) && !IsDialogMessage(TopModalDialog(), *message)) {
            DispatchMessage(*message);
        }
    }
}

void SetTimer(Window window, int id, int milliseconds) {
    // Setting a timer that already runs replaces its period and starts the wait afresh.
    if (IsWindow(window)) timers[{window, id}] = {milliseconds, TickCount() + milliseconds};
}

void KillTimer(Window window, int id) { timers.erase({window, id}); }

// Tells of the moment when the input message last taken was made, not of the keyboard now, so a
// slow program still sees the Ctrl held with a click.
bool IsControlDown() { return inputState.modifiers & kCtrl; }
