#include "editor/editor_fixture.h"
#include "editor/ocr/ocr_dialog.h"
#include "platform/profile.h"
#include "shell/settings.h"

namespace {

using Ocr = EditorTest;

int Stored(const char* key) { return GetProfileInt(szIniPath, "Reveduza", key, -1); }

// Learn Mode and New are greyed here, but what the user stored for them elsewhere shows and stays.
TEST_F(Ocr, AGreyedOptionKeepsItsStoredValue) {
    for (const auto& [key, value] : {std::pair("Verify", 1), {"Append", 0}, {"Dict", 1}})
        WriteProfileInt(szIniPath, "Reveduza", key, value);
    {
        const ScriptedUser user(
            "expect usable 105 false\nexpect checked 105 true\nexpect usable 109 false\nexpect checked 109 true\n"
            "expect checked 108 false\npress 1");
        ASSERT_TRUE(RunOcrDialog());
    }
    EXPECT_EQ(std::pair(Stored("Verify"), Stored("Append")), std::pair(1, 0));

    // Append can be chosen, and then New cannot be chosen back.
    {
        const ScriptedUser user("press 108\npress 1");
        ASSERT_TRUE(RunOcrDialog());
    }
    EXPECT_EQ(std::pair(Stored("Verify"), Stored("Append")), std::pair(1, 1));
}

}  // namespace
