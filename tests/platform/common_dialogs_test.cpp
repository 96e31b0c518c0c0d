/*
 * The font, find and print dialogs are worked by scripts, and what they hand back is compared
 * field by field. The font and print dialogs return once the script has closed them, or give no
 * value if nothing was chosen. The find dialog stays open beside its caller, so its test runs a
 * message loop and collects the requests from a callback.
 */
#include <gmock/gmock.h>

#include "platform/find_dialog.h"
#include "platform/font_dialog.h"
#include "platform/printer.h"
#include "support/temp_dir.h"
#include "support/user.h"

TEST(FontDialog, RefusesNonsenseAndReturnsTheChoice) {
    // "times new" is enough to find Times New Roman. Size 7 is refused because the caller asks for
    // at least 8, and 15 is accepted after it.
    const ScriptedUser user(R"(set 1136 Nonesuch
press 1
contains box no font with that name
press 1
set 1136 times new
select 1137 3
set 1138 7
press 1
contains box between 8 and 127
press 1
set 1138 15
press 1041
select 1139 9
press 1)");
    const auto choice = ChooseFont({.initial = {"Arial"}, .minimumPoints = 8});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->face, "Times New Roman");
    EXPECT_EQ(choice->points, 15);
    EXPECT_TRUE(choice->bold && choice->italic && choice->underline && !choice->strikeout);
    EXPECT_EQ(choice->color, (Color{255, 0, 0}));
}

TEST(FontDialog, KeepsAFaceAndColorThatItDoesNotList) {
    const ScriptedUser user("press 1");
    const auto choice = ChooseFont({.initial = {.face = "Elsewhere", .color = {1, 2, 3}}});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->face, "Elsewhere");
    EXPECT_EQ(choice->color, (Color{1, 2, 3}));
}

TEST(FindDialog, ReportsEachButtonWithTheTextsOfTheMoment) {
    std::vector<FindRequest> requests;
    const Window dialog = ReplaceText({}, {.replaceText = "new"}, [&](const auto& r) { requests.push_back(r); });
    const ScriptedUser user("expect usable 1025 false\ntype old \\n\npress 1041\npress 1025\nkey Escape");
    // IsDialogMessage must see each message first, since it turns Enter into Find Next and Escape
    // into closing.
    for (Message message; GetMessage(message);) {
        if (!IsDialogMessage(dialog, message)) DispatchMessage(message);
    }
    using testing::FieldsAre;
    // The \\n in the script presses Enter, which sends the first request. The press of 1041 then
    // turns on the flag that the two later requests carry.
    EXPECT_THAT(requests, testing::ElementsAre(FieldsAre(FindRequest::kFindNext, "old ", "new", false),
                                               FieldsAre(FindRequest::kReplaceAll, "old ", "new", true),
                                               FieldsAre(FindRequest::kClosed, "old ", "new", true)));
    EXPECT_FALSE(IsWindow(dialog));
}

TEST(PrintDialog, ChecksTheRangeRunsSetupAndAsksForThePdf) {
    const DialogTemplate layout{"PRINT", "Print",
                                Column{Label{kPrintDialogPrinter}, Radio{kPrintDialogAll, "All"},
                                       Radio{kPrintDialogPages, "Pages"}, Edit{kPrintDialogFrom}, Edit{kPrintDialogTo},
                                       Edit{kPrintDialogCopies}, Button{kPrintDialogSetup, "Setup"}, OkCancel{}}};
    // Typing 12 as the first page selects Pages by itself, and the missing last page is refused.
    // Setup opens a dialog of its own, so two presses of 1 follow: one for Setup and one for
    // Print. The path "~/out" then gets its ending and lands in the test directory.
    const ScriptedUser user(R"(expect control 1088 "PDF file"
set 1152 12
expect checked 1058 true
press 1
contains box between 12 and
press 1
set 1153 14
set 1154 3
press 1024
select 1137 5
press 1057
press 1
press 1
set 1152 ~/out
press 1)");
    const auto choice = PrintDlg({}, layout, {.settings = {.printer = kPdfPrinter}});
    ASSERT_TRUE(choice);
    using testing::FieldsAre;
    EXPECT_THAT(*choice,
                FieldsAre(FieldsAre(kPdfPrinter, "A4", true, 3, TempPath("out.pdf")), PrintChoice::kPages, 12, 14));
}
