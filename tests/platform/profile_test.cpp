/*
 * Edits INI files through the profile functions and compares whole files byte by byte, so that a
 * lost blank, comment or line end shows as well as a wrong value.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include "platform/file.h"
#include "platform/system.h"
#include "support/temp_dir.h"

TEST(Profile, EditsKeepBlanksStrangeLinesAndLineEnds) {
    const Path ini = MakeFile(TempPath("edit.ini"), "; note\r\n[ One ]\r\n Key = a=b \r\nodd\r\n\r\n[Two]\r\nKey=2");
    EXPECT_EQ(GetProfileString(ini, "one", "KEY"), " a=b ");
    EXPECT_EQ(GetProfileInt(ini, "Two", "Key", 9), 2);
    EXPECT_EQ(GetProfileInt(ini, "Two", "Other", 9), 9);

    // A line feed in a value is written as a blank; otherwise the rest would stand as a section
    // line of its own.
    WriteProfileString(ini, "One", "New", "x\n[Two]");
    WriteProfileInt(ini, "Three", "N", -1);
    DeleteProfileKey(ini, "One", "Key");
    DeleteProfileSection(ini, "two");
    EXPECT_EQ(FileBytes(ini), "; note\r\n[ One ]\r\nodd\r\nNew=x [Two]\r\n\r\n[Three]\r\nN=-1\r\n");
}

TEST(Profile, ABatchWritesOnceAndAnUnchangedValueNever) {
    {
        const ProfileBatch batch;
        WriteProfileInt("batch.ini", "S", "A", 1);
        WriteProfileInt("batch.ini", "S", "B", 2);
        EXPECT_EQ(GetProfileInt("batch.ini", "S", "A", 0), 1);
        EXPECT_FALSE(FileExists(SettingsDirectory() / "batch.ini"));
    }
    EXPECT_EQ(FileBytes(SettingsDirectory() / "batch.ini"), "[S]\nA=1\nB=2\n");
    const int64_t writes = CountWrites();
    EXPECT_TRUE(WriteProfileInt("batch.ini", "S", "B", 2));
    EXPECT_EQ(CountWrites(), writes);
}

TEST(Profile, AFileThatCannotBeReadIsNotOverwritten) {
    const Path ini = MakeFile(TempPath("busy.ini"), "[S]\nA=1\n");
    {
        const ProfileBatch batch;
        // It is destroyed before the batch, so the file is free again when the batch ends; a
        // change kept despite the failed read would then be written.
        const File busy = File::Open(ini, Access::kRead, Share::kDenyAll);
        EXPECT_FALSE(WriteProfileInt(ini, "S", "B", 2));
    }
    EXPECT_EQ(FileBytes(ini), "[S]\nA=1\n");
}
