// A user who does everything, at random, in two windows or more. For a long run, under the sanitizers:
//     KAVREL_RANDOM_STEPS=100000 KAVREL_RANDOM_SEED=7 build/sanitize/bin/whole_tests --gtest_filter='*RandomUser*/0'
// KAVREL_RANDOM_TRACE=1 prints each step.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "base/text.h"
#include "platform/automation/automation.h"
#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/system.h"
#include "shell/commands.h"
#include "shell/main_loop.h"
#include "support/temp_dir.h"
#include "support/user.h"
#include "support/verify_file.h"

using namespace automation;

namespace {

// Steps for each seed unless KAVREL_RANDOM_STEPS says otherwise.
constexpr int kUsualSteps = 1500;

// The order matters: WorkDialog takes its file names from the first five, so these must remain
// plain names without a directory. WorkFrame types at most the first 12 characters of a word,
// while WorkControl enters the whole of it, all 200 of the last one.
const std::vector<std::string> kWords = {
    "a.kav", "b",     "people.txt", "table.csv", "out",    "Ann",  "Rome",
    "Name[", "City[", "Amount[",    "Date[",     "",       "12",   "0",
    "-3.5",  "1",     "255",        "999",       "1-2-25", "café", "*",
    "a b c", "[",     "}",          "^P",        "^D ^N",  "\"",   std::string(200, 'x')};

// Requests for the command line, some of them broken off on purpose, such as the one without its
// closing brace.
const std::vector<std::string> kRequests = {"Ann",
                                            "R* {OR} Oslo",
                                            "Amount[ > 5",
                                            "{SORT City[}",
                                            "{TOTAL Amount[}",
                                            "Name[ City[",
                                            "Rome -> Bern",
                                            "{TALLY}",
                                            "Ann {DELETE} {NOP}",
                                            "{OCCURS Ann}",
                                            "{SHOW :3WA Ann}",
                                            ":",
                                            "{NOT",
                                            "{SORT :D Name[} Name[",
                                            "Amount[ * 2 -> Amount["};

// Pressed only while no modal dialog is open; in a dialog the user has just Esc and Enter.
const std::vector<std::string> kKeys = {
    "Enter",          "Tab",        "Backspace",  "Delete",   "Left",       "Right",    "Up",        "Down",
    "Home",           "End",        "PageUp",     "PageDown", "Shift+Left", "Shift+Up", "Shift+End", "Ctrl+Home",
    "Ctrl+End",       "Ctrl+Right", "Ctrl+Enter", "Insert",   "Esc",        "F6",       "Ctrl+F6",   "Shift+Tab",
    "Ctrl+Shift+End", "Ctrl+Y",     "Ctrl+F",     "Ctrl+Q",   "Ctrl+B",     "F3"};

// They would end the run or start other programs. The passwords that the user may set are among kWords.
constexpr int kAvoidedCommands[] = {cmd::kExit, cmd::kOcr, cmd::kDial, cmd::kInsertObject};

// An unset variable gives the usual value. For the trace, any number but 0 turns it on.
int Setting(const char* name, int usual) { return std::getenv(name) ? LeadingInt(std::getenv(name)) : usual; }

// Takes one random action for each idle call, in the modal dialog if one is open and otherwise in
// the main window. All choices are drawn from one seeded generator, so what a seed does depends on
// the order of the draws: a draw added, removed or moved changes every step after it, and an old
// seed no longer leads to what it once found.
class RandomUser {
  public:
    RandomUser(int seed, int steps) : random_(seed), stepsLeft_(steps) {}

    // Acts only when waiting is set; other calls cost no step. With one step left, the call takes
    // the count to 0 and still acts, and the next takes it to -1 and goes to Finish.
    bool OnIdle(bool waiting) {
        if (!waiting) return false;
        if (--stepsLeft_ < 0) Finish();
        else if (IsModalDialogOpen()) WorkDialog();
        else WorkFrame();
        return true;
    }

  private:
    // The limit must not be 0, which would divide by zero, so callers check for empty lists first.
    // The plain remainder is used because the standard fixes the numbers of mt19937 but not those
    // of its distributions.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }
    // Chance(8) holds for 0 to 7 out of 0 to 99.
    bool Chance(int percent) { return Below(100) < percent; }

    template <class Choices>
    auto OneOf(const Choices& choices) {
        // Returns a copy, so the choices may be a temporary, such as the result of MenuCommands.
        return choices[Below(choices.size())];
    }

    // Hands the value through unchanged, so it can wrap an argument where it is used. The line is
    // printed before the action runs, so the last one in a trace tells what the user was about to
    // do when the program failed.
    template <class Value>
    Value Noted(const char* what, Value value) const {
        if (tracing_)
            fmt::print(stderr, "{} [{}] {} {}\n", stepsLeft_, BoxText().value_or(GetCaption(TopDialog())), what, value);
        return value;
    }

    // Called on every idle turn once the steps are used up. Each call sends one Esc, and when no
    // dialog is left it posts the message that ends RunMessageLoop.
    void Finish() {
        constexpr int kMostDialogsToLeave = 200;
        // OnIdle keeps counting below zero, so the first call here sees -1 and the 201st sees -201
        // and gives up. It aborts because a dialog that never closes would keep the message loop,
        // and with it the test, from returning.
        if (stepsLeft_ < -kMostDialogsToLeave) {
            fmt::print(stderr, "There is no way out of:\n{}", DescribeScreen());
            std::abort();
        }
        if (IsModalDialogOpen()) PressKey("Esc");
        else PostQuitMessage(0);
    }

    // The file dialogs must stay in the test's own directory.
    static bool LeavesDirectory(const UsableControl& control) {
        // A dialog counts as a file dialog if it has the list of places. There the places, the
        // directories and the tool buttons are out of bounds.
        const int id = GetWindowId(control.window);
        return GetDlgItem(GetParent(control.window), kFileDialogPlaces) &&
               (id == kFileDialogPlaces || id == kFileDialogDirectories || control.kind == Node::kToolButton);
    }

    void WorkControl() {
        std::vector<UsableControl> controls = UsableControls();
        std::erase_if(controls, [](const UsableControl& control) {
            return LeavesDirectory(control) || Contains(GetCaption(control.window), "Help");
        });
        // OneOf cannot draw from an empty list. The step is spent all the same.
        if (controls.empty()) return;
        const auto [control, kind] = OneOf(controls);
        const int rows = CountItems(GetParent(control), Noted("control", GetWindowId(control)));
        // Tool buttons of the main window are passed over here; commands come from
        // ChooseSomeCommand, which holds back those to be avoided.
        if (kind == Node::kLabel ||
            (kind == Node::kToolButton && !IsModalDialogOpen() && GetParent(control) == Frame()))
            return;
        FocusControl(control);
        // A list with rows always has one chosen. Another control that has rows gets this half of
        // the time, so that its other uses have a turn too.
        if (rows > 0 && (kind == Node::kList || kind == Node::kDropList || Chance(50))) {
            ChooseRow(control, Noted("row", Below(rows)), Chance(10));
        } else if (PressButton(control)) {
            EnterText(control, Noted("text", OneOf(kWords)));
        }
    }

    void WorkDialog() {
        // Each chance applies to what the ones before it left over: about 8% Esc, 11% Enter, 16% a
        // file name and 65% some control.
        if (Chance(8)) PressKey(Noted("key", "Esc"));
        else if (Chance(12)) PressKey(Noted("key", "Enter"));
        else if (Chance(20)) EnterText(FindControlOnScreen(kFileDialogName), Noted("name", kWords[Below(5)]));
        else WorkControl();
    }

    void UseMouseInDocument() {
        // The braces matter: they fix that x is drawn before y, which the arguments of a plain
        // function call would not.
        const auto somewhere = [&] { return Point{Noted("x", Below(500)), Noted("y", Below(160))}; };
        // Half of the time both points are the same, which makes a click; otherwise it is a drag.
        // The points are drawn first, so a trace shows them even when the wheel is turned and does
        // not use them.
        const Point from = somewhere(), to = Chance(50) ? from : somewhere();
        const Window window = ActiveDocument();
        if (Chance(10)) {
            // From -3 to 3, with 0 among them.
            TurnWheel(window, Noted("wheel", Below(7) - 3));
            return;
        }
        if (Chance(15)) {  // the context menu, from which the next command may be chosen
            UseMouse(window, MouseAction::kRightPress, from);
            UseMouse(window, MouseAction::kRightRelease, from);
            return;
        }
        UseMouse(window, MouseAction::kMove, from);
        UseMouse(window, MouseAction::kPress, from);
        UseMouse(window, MouseAction::kMove, to);
        UseMouse(window, MouseAction::kRelease, to);
        // A drag ends here, as do 70% of the clicks. The rest go on to a double click, whose
        // second press also needs its own release, or the next step would begin with the button
        // down.
        if (from != to || Chance(70)) return;
        UseMouse(window, MouseAction::kSecondPress, to);
        UseMouse(window, MouseAction::kRelease, to);
    }

    void ChooseSomeCommand() {
        // Without a document most menu commands would have nothing to work on, so the user opens
        // the latest file again or makes a new one.
        const int command = ActiveDocument() ? OneOf(MenuCommands()) : Chance(70) ? cmd::kFirstRecentFile : cmd::kNew;
        // The range takes in kHelpMenu but stops short of kAbout, which may be chosen.
        const bool help = command >= cmd::kHelpMenu && command < cmd::kAbout;
        if (!help && !std::ranges::count(kAvoidedCommands, command)) ChooseCommand(Noted("command", command));
    }

    // With a document open, the chained chances come to about 45% commands, 19% keys, 13% typing,
    // 9% mouse, 7% controls and 7% the command line. Changing one of them shifts all those below
    // it.
    void WorkFrame() {
        constexpr int kCommandLine = 1237;
        if (!ActiveDocument() || Chance(45)) {
            ChooseSomeCommand();
        } else if (Chance(35)) {
            PressKey(Noted("key", OneOf(kKeys)));
        } else if (Chance(35)) {
            // Cut to 12 characters so that the long word does not fill the document, with a space
            // to keep it apart from the next.
            for (const char c : Noted("type", OneOf(kWords).substr(0, 12) + ' ')) TypeCharacter(c);
        } else if (Chance(40)) {
            UseMouseInDocument();
        } else if (Chance(50)) {
            WorkControl();
        } else if (!FocusControl(FindControlOnScreen(kCommandLine))) {
            EnterText(FindControlOnScreen(kCommandLine), Noted("search", OneOf(kRequests)));
            PressKey("Enter");
        }
    }

    std::mt19937 random_;
    int stepsLeft_;
    const bool tracing_ = Setting("KAVREL_RANDOM_TRACE", 0);
};

class RandomUserTest : public testing::TestWithParam<int> {};

// A script first makes two small files, then the random user takes over the running program until
// its steps are spent, and at last every .kav file in the home directory is checked. The test has
// no expectations about what the screen shows: a crash, a dialog without a way out or a damaged
// file is what fails it.
TEST_P(RandomUserTest, NeverBreaksTheProgramOrItsFiles) {
    setenv("PATH", "", 1);  // no converters, no viewers
    MakeFile(TempPath("people.txt"), "Name[ Di\nCity[ Oslo\n\nName[ Ed\nAmount[ 7\n");
    MakeFile(TempPath("table.csv"), "Name,City\nFay,\"Rome, Italy\"\n");
    StartProgram({}, R"(
        command 1100
        set 1152 a
        press 1
        type Name[ Ann\nCity[ Rome\nAmount[ 12.50\nDate[ 1-2-25
        command 1400
        command 4050
        type Name[ Bob\nCity[ Oslo\nAmount[ 3\nAnn's friend, who has much to say and says it at such length that it wraps.
        command 1400
        command 2550
        type Name[ ]\nCity[ ]\nAmount[ ]
        command 2550
        press 6
        command 1100
        set 1152 b
        press 1
        type Name[ Cy\nCity[ Bern
        command 1400)");

    // A seed from the environment replaces the parameter, so all instances would then repeat the
    // same run; the filter in the command at the top picks just one of them.
    RandomUser user(Setting("KAVREL_RANDOM_SEED", GetParam()), Setting("KAVREL_RANDOM_STEPS", kUsualSteps));
    // The hook refers to the local user, so it must not be called after this test returns.
    SetIdleHook([&](bool waiting) { return user.OnIdle(waiting); });
    RunMessageLoop();
    InstallScriptedUsers();

    for (const Path& file : ListFiles(HomeDirectory(), "*.kav")) {
        const std::string bytes = FileBytes(file);
        const Path copy = MakeFile(NewTempPath("copy", ".kav"), bytes);  // the program may still have it open
        // The user may have replaced a closed file with something else, such as a printout: its first bytes tell.
        std::string start = bytes.substr(0, 8);
        // Bytes outside printable ASCII become dots, so that the failure message stays readable
        // whatever the file holds.
        std::ranges::replace_if(
            start, [](char c) { return c < ' ' || c > '~'; }, '.');
        EXPECT_THAT(FileProblems(copy), testing::IsEmpty()) << file << ", which begins " << start;
    }
}

// Seed 5 once right-clicked a scroll bar, whose own menu then held the program.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserTest, testing::Values(1, 2, 5));

}  // namespace
