/*
 * One sample dialog with most kinds of control is run by scripts, to check typing, notices, lists,
 * radio sets and a panel that opens. Run shows the dialog, lets a test prepare it when it is
 * created and look at it just before it closes, and records the notices on the way. The records
 * belong to the fixture, so they can be read after Run has returned. Message boxes are tested at
 * the end without the sample.
 */
#include "platform/dialog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/user.h"

using testing::ElementsAre;

namespace {

// The scripts name the controls by number, from 100 for kName to 110 for kAdd. A name put in
// between would shift the later ones and break the scripts.
enum Id { kName = 100, kWidth, kSpin, kField, kRows, kUp, kDown, kOther, kMore, kNotes, kAdd };

// Mnemonics, limits and the hidden panel are all used by the tests below: kName takes five
// characters, kWidth only digits, and kField sorts its rows.
const DialogTemplate kSample{
    "TEST_SAMPLE", "Sample",
    Column{Form{Label{"&Name:"}, Edit{kName}.Limit(5), Label{"&Width:"},
                Row{Edit{kWidth}.Chars(3).Digits(), Spin{kSpin}}.Tight(), Label{"&Field:"}, Combo{kField}.Sorted()},
           Row{List{kRows}.Reorderable().TabStops({6}), Column{Button{kAdd, "&Add"}}},
           Group{"Order", Row{Radio{kUp, "&Up"}, Radio{kDown, "&Down"}}}, Radio{kOther, "O&ther"},
           Panel{kMore, Edit{kNotes}.Lines(3)}.Hidden(), OkCancelHelp{}}};

class DialogTest : public testing::Test {
  protected:
    // Runs the sample dialog until the script chooses OK or Cancel; `check` sees it just before it closes.
    int Run(std::string_view script, std::function<void(Window)> prepare, std::function<void(Window)> check = {}) {
        // The user must exist before DialogBox is called, because that call does not return until
        // the dialog has ended.
        const ScriptedUser user(script);
        return DialogBox(kSample, {}, [&](Window dialog, const Message& message) {
            if (message.id == WM_INITDIALOG && prepare) prepare(dialog);
            if (message.id != WM_COMMAND) return false;
            if (message.notice == Notice::kChange) changes.push_back(message.command);
            if (message.notice == Notice::kChosen) chosen.push_back(message.command);
            if (message.notice == Notice::kReorder) draggedFrom = message.value;
            // The notices are recorded above this test, so the OK or Cancel that ends the dialog
            // also appears in chosen.
            if (!message.IsCommand(IDOK) && !message.IsCommand(IDCANCEL)) return false;
            if (check) check(dialog);
            EndDialog(dialog, message.command);
            return true;
        });
    }

    std::vector<int> changes, chosen;
    int64_t draggedFrom = -1;
};

TEST_F(DialogTest, IsWorkedByKeyboardAlone) {
    // The typed text replaces "old" and is cut to "abcde", and the x is dropped from "1x2". Alt+D
    // moves to the radio button, which takes no text, so a plain A is enough to press Add. From
    // the edit reached by Alt+N, Enter presses OK.
    const int result = Run(R"(
        type abcdefg\t1x2
        key Up
        key Alt+F
        type State[
        key Alt+D
        key A
        key Alt+N
        key Enter)",
                           [](Window dialog) {
                               SetText(dialog, kName, "old");
                               SetSpinRange(dialog, kSpin, 1, 9);
                           },
                           [](Window dialog) {
                               EXPECT_EQ(GetTypedText(dialog, kName, TextReading::kLiteral), "abcde");
                               EXPECT_EQ(GetInt(dialog, kWidth), 12);
                               EXPECT_EQ(GetSpinPos(dialog, kSpin), 2);
                               EXPECT_EQ(GetTypedText(dialog, kField, TextReading::kLiteral), "State[");
                               // What the user typed is read only through the check of what a file can hold.
                               EXPECT_EQ(GetCaption(GetDlgItem(dialog, kName)), "");
                               EXPECT_EQ(GetLabelText(dialog, kField), "");
                               EXPECT_EQ(GetCaption(GetDlgItem(dialog, kAdd)), "&Add");
                               EXPECT_EQ(GetCaption(dialog), "Sample");
                           });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(chosen, ElementsAre(kDown, kAdd, IDOK));
}

TEST_F(DialogTest, EnterChoosesTheFocusedButtonAndNeverAGreyedOne) {
    const auto prepare = [](Window dialog) { Enable(dialog, IDOK, false); };
    // With OK greyed the first Enter does nothing. The press of 110 leaves the focus on Add, so
    // the second Enter chooses Add again.
    EXPECT_EQ(Run("key Enter\npress 110\nkey Enter\nkey Esc", prepare), IDCANCEL);
    EXPECT_THAT(chosen, ElementsAre(kAdd, kAdd, IDCANCEL));
}

TEST_F(DialogTest, OnlyNewTextFromTheProgramGivesANotice) {
    // Setting the same text twice gives a single notice. Checking a button, adding a row and
    // selecting one from the program give none.
    Run("press 2", [](Window dialog) {
        SetText(dialog, kName, "a");
        SetText(dialog, kName, "a");
        SetChecked(dialog, kUp);
        AddItem(dialog, kField, "x");
        SelectItem(dialog, kField, 0);
    });
    EXPECT_THAT(changes, ElementsAre(kName));
    EXPECT_THAT(chosen, ElementsAre(IDCANCEL));
}

TEST_F(DialogTest, ComboKeepsItsTextWhileRowsComeAndGo) {
    // Row 1 is "pear", since the list is sorted. Text that matches no row, such as "typed" or
    // "pe", leaves no row selected.
    Run("expect selected 103 -1\nselect 103 1\nexpect control 103 \"pear\"\nset 103 pe\nexpect selected 103 -1\npress "
        "2",
        [](Window dialog) {
            SetText(dialog, kField, "typed");
            AddItems(dialog, kField, {"pear", "Apple", "quince"});
            // Sorting puts "quince" at 2, although it was also added last.
            DeleteItem(dialog, kField, 2);
            EXPECT_THAT(GetItems(dialog, kField), ElementsAre("Apple", "pear"));
            EXPECT_EQ(GetTypedText(dialog, kField, TextReading::kLiteral), "typed");
        });
}

TEST_F(DialogTest, DraggedRowTakesItsDataAlong) {
    Run(
        "reorder 104 0 3\npress 1",
        [](Window dialog) {
            for (int row = 0; row < 4; ++row) AddItem(dialog, kRows, fmt::format("r{}", row), row * 10);
        },
        [](Window dialog) {
            // The target 3 counts the rows before the move, so r0 goes in front of r3 and ends at
            // row 2, still selected. Row 1 is now r2 and keeps its 20.
            EXPECT_THAT(GetItems(dialog, kRows), ElementsAre("r1", "r2", "r0", "r3"));
            EXPECT_EQ(GetItemData(dialog, kRows, 1), 20);
            EXPECT_EQ(GetSelectedItem(dialog, kRows), 2);
        });
    EXPECT_EQ(draggedFrom, 0);
}

TEST_F(DialogTest, RadioSetsEndWithTheirGroupAndCanBeEmptied) {
    // Choosing 106 clears 105 in the same group but not 107, which stands outside it.
    Run("press 105\npress 107\npress 106\nexpect checked 105 false\nexpect checked 107 true\npress 1", {},
        [](Window dialog) {
            SetChecked(dialog, kDown, false);
            EXPECT_FALSE(IsChecked(dialog, kDown) || IsChecked(dialog, kUp));
        });
}

TEST_F(DialogTest, GrowsAndShrinksWithAPanel) {
    Run("expect usable 109 false\npress 1", {}, [](Window dialog) {
        // The height is taken while the panel is hidden, and hiding it again must give back
        // exactly this height.
        const int small = GetClientRect(dialog).Height();
        Show(dialog, kMore);
        EXPECT_GT(GetClientRect(dialog).Height(), small);
        SetText(dialog, kNotes, "a\r\nb");
        EXPECT_EQ(GetTypedText(dialog, kNotes, TextReading::kLiteral), "a\r\nb");
        Show(dialog, kMore, false);
        EXPECT_EQ(GetClientRect(dialog).Height(), small);
    });
}

TEST(MessageBox, AnswersByButtonMnemonicDefaultAndEscape) {
    const struct {
        unsigned style;
        const char* step;
        int answer;
    } cases[] = {
        {MB_YESNOCANCEL, "press 7", IDNO},
        {MB_YESNO | MB_ICONQUESTION, "key Y", IDYES},
        {MB_YESNO | MB_DEFBUTTON2, "key Enter", IDNO},
        {MB_YESNO, "key Esc", IDNO},
        {MB_RETRYCANCEL, "key Esc", IDCANCEL},
        {MB_OK, "key Esc", IDOK},
    };
    for (const auto& [style, step, answer] : cases) {
        // The script is written in UTF-8, while the program passes é as the single byte E9. The &
        // in the message stays as it is and marks no mnemonic.
        const ScriptedUser user(fmt::format("expect box \"R&D café?\"\n{}", step));
        EXPECT_EQ(MessageBox({}, "R&D caf\xE9?", "Kavrel", style), answer) << step;
    }
}

}  // namespace
