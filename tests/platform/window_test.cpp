/*
 * Runs a small MDI program on scripted keys, clicks and commands and checks which messages its
 * windows get, in which order, and what state is left. A test creates children, may set a hook,
 * and calls Run, whose loop takes the script's input through the two accelerator steps to the
 * window procedures. These append to the log and to the typed text, and call the hooks before the
 * default handling, so a hook sees the state in which a message arrives.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/automation/automation.h"
#include "platform/dialog.h"
#include "platform/mdi.h"
#include "platform/menu.h"
#include "platform/surface.h"
#include "platform/unwind.h"
#include "support/user.h"

using testing::ElementsAre;

namespace {

// The scripts and the expected logs use the plain numbers: 100 is kOpen, 102 kBold, 103 kInner.
// Children count up from 900, so 901 is the second one created.
enum Id { kOpen = 100, kGreyed, kBold, kInner, kClient, kName, kFirstChild = 900 };

const DialogTemplate kAsk{"TEST_ASK", "Ask", Column{Edit{kName}, OkCancel{}}};
constexpr Accelerator kKeys[] = {{kCtrl, 'O', kOpen}, {kCtrl, 'G', kGreyed}, {kCtrl, 'I', kInner}};

// A small MDI program that notes what it is told.
class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        RegisterClass({"Frame", [this](Window w, const Message& m) { return FrameProc(w, m); }});
        RegisterClass({.name = "Child",
                       .procedure = [this](Window w, const Message& m) { return ChildProc(w, m); },
                       .paintsItself = true,
                       .takesFocus = true});
        frame = CreateWindow("Frame", {.kind = WindowKind::kFrame});
        client = CreateMdiClient(frame, kClient, kFirstChild);
        MoveWindow(client, {0, 0, 900, 600});
        menu = CreateMenu({{"&File", {{kOpen, "&Open"}, {kGreyed, "&Greyed"}, {kBold, "&Bold"}}},
                           MenuItem{"&Window", {{kInner, "&Inner"}}}.WindowList()});
        SetMenu(frame, menu);
    }

    Result FrameProc(Window window, const Message& message) {
        if (message.id == WM_INITMENU && onInitMenu) onInitMenu();
        if (message.id == WM_MENUHELP) log.push_back(fmt::format("help {}", message.command));
        if (message.id == WM_COMMAND && message.command < kFirstChild) {
            log.push_back(fmt::format("command {}", message.command));
            if (onCommand) onCommand();
        }
        return DefWindowProc(window, message);
    }

    Result ChildProc(Window window, const Message& message) {
        const std::string name = GetCaption(window);
        if (message.id == WM_CREATE) log.push_back("create " + name);
        if (message.id == WM_DESTROY) log.push_back("destroy " + name);
        if (message.id == WM_MDIACTIVATE) log.push_back((message.value ? "enter " : "leave ") + name);
        if (message.id == WM_CHAR) typed += message.character;
        if (onChildMessage) onChildMessage(message);
        return DefWindowProc(window, message);
    }

    // Returns the code of the Unwind that ended the loop, else 0.
    int Run(std::string_view script) {
        // An empty script still lets the loop handle what is already queued, such as posted
        // messages, input made through automation, and first paints.
        const ScriptedUser user(script);
        try {
            for (Message message; GetMessage(message);) {
                // A key that either call takes is not dispatched, so it does not reach a window as
                // a typed character.
                if (TranslateMDISysAccel(client, message) || TranslateAccelerator(frame, kKeys, message)) continue;
                DispatchMessage(message);
            }
        } catch (const Unwind& unwind) {
            return unwind.code;
        }
        return 0;
    }

    Window NewChild(std::string_view name) { return CreateMdiChild(client, "Child", name, false); }

    Window frame, client;
    Menu menu;
    std::vector<std::string> log;
    std::string typed;
    std::function<void()> onCommand, onInitMenu;
    std::function<void(const Message&)> onChildMessage;
};

TEST_F(WindowTest, ChildIsCreatedBeforeTheOldOneIsLeftAndClosingReturnsToIt) {
    const Window a = NewChild("a");
    const Window b = NewChild("b");
    Run("key Ctrl+F4");
    EXPECT_THAT(
        log, ElementsAre("create a", "enter a", "create b", "leave a", "enter b", "leave b", "enter a", "destroy b"));
    EXPECT_EQ(GetFocus(), a);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(SendMessage(b, {.id = WM_CLOSE}), 0);
    EXPECT_EQ(GetCaption(b), "");
}

TEST_F(WindowTest, UserSwitchesChildrenByKeyListAndClick) {
    const Window a = NewChild("a");
    NewChild("b");
    TileMdiChildren(client);
    Run("expect title \"b\"\nkey Ctrl+F6\nexpect title \"a\"\ncommand 901\nexpect title \"b\"");

    Window activeAtPress;
    onChildMessage = [&](const Message& message) {
        // Asked before DefWindowProc sees the press, so the click must have activated the child
        // before the message came.
        if (message.id == WM_LBUTTONDOWN) activeAtPress = GetActiveMdiChild(client);
    };
    automation::UseMouse(a, automation::MouseAction::kPress, {20, 20});
    automation::UseMouse(a, automation::MouseAction::kRelease, {20, 20});
    Run("");
    EXPECT_EQ(activeAtPress, a);
}

TEST_F(WindowTest, KeysBecomeWindows1252AndTabIsNotCtrlI) {
    NewChild("a");
    log.clear();
    // É and € are 0xC9 and 0x80 in Windows-1252, ő has no place there and is dropped, and the line
    // feed arrives as a carriage return. Delete types nothing, and Ctrl+I, whose control code is
    // that of Tab, ends as command 103 with no second tab.
    Run("type aÉ€\\tő\\n\nkey Delete\nkey Ctrl+I");
    EXPECT_EQ(typed, "a\xC9\x80\t\r");
    EXPECT_THAT(log, ElementsAre("command 103"));
}

TEST_F(WindowTest, AcceleratorObeysTheMenuAsUpdatedAndTheFrame) {
    // The item is still enabled when Ctrl+G is pressed; it is greyed only in answer to
    // WM_INITMENU. An accelerator that did not send that message first would log command 101.
    onInitMenu = [&] { EnableMenuItem(menu, kGreyed, false); };
    Run("key Ctrl+G\nkey Ctrl+O");
    // With the frame disabled the same key does nothing, hence a single entry for two presses of
    // Ctrl+O.
    EnableWindow(frame, false);
    Run("key Ctrl+O");
    EXPECT_THAT(log, ElementsAre("command 100"));
}

TEST_F(WindowTest, MenusWorkByKeyboardAndKeepTheProgramsCheckMarks) {
    NewChild("a");
    log.clear();
    CheckMenuItem(menu, kBold, true);
    // B picks Bold, which must not clear the check mark by itself. The second time F1 asks for
    // help on the item then selected, the first one. None of these keys may turn up in the typed
    // text.
    Run("key Alt+F\nkey B\nkey Alt+F\nkey F1");
    EXPECT_THAT(log, ElementsAre("command 102", "help 100"));
    EXPECT_TRUE(IsMenuItemChecked(menu, kBold));
    EXPECT_EQ(typed, "");
}

TEST_F(WindowTest, KeysTypedAheadReachTheDialogThatTheyOpen) {
    NewChild("a");
    std::string name;
    onCommand = [&] {
        DialogBox(kAsk, frame, [&](Window dialog, const Message& message) {
            if (!message.IsCommand(IDOK)) return false;
            name = GetTypedText(dialog, kName, TextReading::kLiteral).value();
            EndDialog(dialog, 1);
            return true;
        });
    };
    automation::PressKey("Ctrl+O");
    // All six keys are queued before the loop runs. Ctrl+O opens the dialog, whose own loop takes
    // A, n, n and the Enter that presses OK; x is left for the child behind it.
    for (const char c : std::string("Ann\nx")) automation::TypeCharacter(c);
    Run("");
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(typed, "x");
}

TEST_F(WindowTest, UnwindFromATimerInNestedDialogsReachesTheLoop) {
    const Window child = NewChild("a");
    const DialogProc inner = [](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) SetTimer(dialog, 1, 0);  // due at the dialog loop's first turn
        if (message.id == WM_TIMER) throw Unwind{Unwind::kPackFile};
        return false;
    };
    onCommand = [&] {
        DialogBox(kAsk, frame, [&](Window dialog, const Message& message) {
            return message.IsCommand(IDOK) && DialogBox(kAsk, dialog, inner);
        });
    };
    EXPECT_EQ(Run("command 100\npress 1"), Unwind::kPackFile);
    // Two modal loops lie between the timer and Run, and each has to undo its state as the
    // exception passes: the frame is enabled again and the focus returns to the child.
    EXPECT_FALSE(IsModalDialogOpen());
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_EQ(GetFocus(), child);
}

TEST_F(WindowTest, UnwindUnderTheToolkitIsHeldUntilItHasReturned) {
    NewChild("a");
    onInitMenu = [] { throw Unwind{Unwind::kAbandonDocument}; };
    EXPECT_EQ(Run("key Alt+F"), Unwind::kAbandonDocument);
}

TEST_F(WindowTest, PaintComesLastOnceAndClipped) {
    const Window child = NewChild("a");
    Run("");
    std::vector<Rect> painted;
    onChildMessage = [&](const Message& message) {
        if (message.id == WM_PAINT) painted.push_back(message.rect);
        if (message.id == WM_USER) {
            EXPECT_TRUE(painted.empty());
        }
    };
    // Two areas give one paint of the rectangle around both, 0,0 to 30,30, and it comes after the
    // WM_USER that was posted later.
    InvalidateRect(child, Rect{0, 0, 10, 10});
    InvalidateRect(child, Rect{20, 20, 30, 30});
    PostMessage(child, {.id = WM_USER});
    Run("");
    // Moving the area between 10 and 100 up by 15 uncovers its last strip, 85 to 100, and only
    // that is painted anew.
    ScrollWindow(child, 0, -15, {0, 10, 100, 100});
    UpdateWindow(child);
    EXPECT_THAT(painted, ElementsAre(Rect{0, 0, 30, 30}, Rect{0, 85, 100, 100}));
}

TEST_F(WindowTest, ChildBehindAMaximisedOneIsPaintedWhenItComesIntoView) {
    const Window behind = NewChild("a");
    const Window front = CreateMdiChild(client, "Child", "b", true);
    Run("");
    std::vector<std::string> painted;
    onChildMessage = [&](const Message& message) {
        if (message.id == WM_PAINT) painted.push_back(GetCaption(message.window));
    };
    InvalidateRect(behind);
    InvalidateRect(front, Rect{0, 0, 10, 10});
    // The maximised child covers the other, whose invalid area waits: only b is painted. After the
    // switch a takes over the maximised state and gets its paint.
    Run("");
    EXPECT_THAT(painted, ElementsAre("b"));
    Run("key Ctrl+F6");
    EXPECT_EQ(GetActiveMdiChild(client), behind);
    EXPECT_EQ(GetWindowState(behind), WindowState::kMaximized);
    EXPECT_THAT(painted, testing::Contains("a"));
}

TEST_F(WindowTest, MouseAndWheelArriveAsMessages) {
    NewChild("a");
    std::vector<MessageId> seen;
    Point last;
    onChildMessage = [&](const Message& message) {
        if (message.id >= WM_LBUTTONDOWN && message.id <= WM_VSCROLL) seen.push_back(message.id);
        if (message.id == WM_LBUTTONUP) last = message.point;
    };
    // The drag ends outside the window: its release still arrives, at the unclamped point -20, 40.
    // One step of the wheel comes as three WM_VSCROLL.
    Run("doubleclick 5 5\ndrag 10 10 -20 40\nwheel 1");
    EXPECT_THAT(seen, ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN,
                                  WM_LBUTTONUP, WM_VSCROLL, WM_VSCROLL, WM_VSCROLL));
    EXPECT_EQ(last, (Point{-20, 40}));
}

// The toolkit's own menu, of a child window's system commands or of a scroll bar, would hold the program in a loop
// of its own: the clicks would not return.
TEST_F(WindowTest, RightClicksReachTheProgramAndOpenNoMenuOfTheToolkits) {
    const Window a = NewChild("a");
    std::vector<MessageId> seen;
    onChildMessage = [&](const Message& message) {
        if (message.id == WM_RBUTTONDOWN || message.id == WM_RBUTTONUP) seen.push_back(message.id);
    };
    const Rect area = GetClientRect(a);
    // The points lie in the content, 5 from its right edge, and above it in the window's frame.
    // Only the first two reach the child, with a press and a release each.
    for (const Point point : {Point{20, 20}, Point{area.right - 5, 20}, Point{20, -10}}) {
        automation::UseMouse(a, automation::MouseAction::kRightPress, point);
        automation::UseMouse(a, automation::MouseAction::kRightRelease, point);
    }
    Run("");
    EXPECT_THAT(seen, ElementsAre(WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP));
}

// The window manager writes the title beside its buttons, so the content alone is no measure of the width.
TEST_F(WindowTest, AToolWindowIsWideEnoughForItsTitle) {
    RegisterClass({"Tool", [](Window window, const Message& message) {
                       if (message.id == WM_CREATE) SetLayout(window, Column{Button{kBold, "B"}}.Tight());
                       return DefWindowProc(window, message);
                   }});
    const auto width = [&](const std::string& title) {
        const Window tool = CreateWindow(
            "Tool",
            {.kind = WindowKind::kTool, .parent = frame, .title = title, .resizable = false, .activates = false});
        const Rect rect = GetWindowRect(tool);
        DestroyWindow(tool);
        return rect.right - rect.left;
    };
    const int shortTitle = width("Tools"), longTitle = width("Tools of a long and wordy title");
    // The long title has 26 characters more; at no less than 4 pixels each the window must be at
    // least 104 wider.
    EXPECT_GE(longTitle - shortTitle, 26 * 4) << shortTitle << " then " << longTitle;
    EXPECT_GE(shortTitle, 5 * 4 + 3 * 16);  // the title, and an icon and two buttons at the least
}

}  // namespace
