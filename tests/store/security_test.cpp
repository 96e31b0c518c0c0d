/*
 * Checks which permission each mix of passwords, write protection and answers gives, and that the
 * security dialog can set, change and remove a password in a real file. A ScriptedUser plays the
 * answers and has to exist before the call that opens a dialog.
 */
#include "store/file/security.h"

#include <gtest/gtest.h>

#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/passwords.h"
#include "store/lines/document_state.h"
#include "store/record_file.h"
#include "support/temp_dir.h"
#include "support/user.h"

namespace {

using enum OpenPermission;

TEST(Security, WhatEachPasswordOpens) {
    // An empty script claims that no question is asked, since an unanswered dialog fails the test.
    // With both passwords set, typing "ed" gives full access at once, while "lo" leads to the
    // reading-only box.
    const struct {
        const char *lock, *edit;
        bool writeProtected;
        const char* script;
        OpenPermission expected;
    } cases[] = {
        {"", "", true, "", kReadOnly},
        {"", "ed", true, "", kReadOnly},
        {"", "ed", false, "contains box for Updating\npress 7", kReadOnly},
        {"", "ed", false, "press 6\ntype no\\n\ncontains box Edit Password you\npress 1\ntype ed\\n", kReadWrite},
        {"", "ed", false, "press 6\npress 2\npress 2", kReadOnly},
        {"lo", "", false, "type lo\\n", kReadWrite},
        {"lo", "", true, "type lo\\n", kReadOnly},
        {"lo", "", false, "press 2", kRefused},
        {"lo", "ed", false, "type ed\\n", kReadWrite},
        {"lo", "ed", false, "type lo\\n\ncontains box READING ONLY\npress 1", kReadOnly},
        {"lo", "ed", true, "type no\\n", kRefused},
    };
    for (const auto& c : cases) {
        FileHeader header;
        SetPassword(header, Password::kLock, c.lock);
        SetPassword(header, Password::kEdit, c.edit);
        const ScriptedUser user(c.script);
        EXPECT_EQ(AskOpenPasswords(header, c.writeProtected), c.expected) << c.script;
    }
}

TEST(Security, TheDialogSetsChangesAndRemovesAPassword) {
    const Path path = CreateRecordFile({{"secret"}});
    {
        // In a raw string \n stays two characters for the script to interpret, while real line
        // breaks separate its steps.
        const ScriptedUser user(R"(press 110
expect usable 101 false
type one\nuno\n
contains box do not match
press 1
type one\n
press 104
press 120
press 2
expect checked 120 false
press 140
type wrong\n
contains box Old Password you have entered
press 1
type one\ntwo\ntwo\n\n
press 130
press 1)");
        EXPECT_TRUE(RunSecurityDialog({}));
    }
    // Setting a password also rewrites the stored text, so the word can't be found in the bytes
    // any more.
    EXPECT_EQ(FileBytes(path).find("secret"), std::string::npos);
    CloseDocumentFile();

    // One script spans three calls: the replaced password "one" fails the first opening, "two"
    // passes the second, and the rest answers the dialog.
    const ScriptedUser user(R"(type one\n
contains box Incorrect password
press 1
type two\n
press 110
expect dialog "Remove Password"
type two\n
expect checked 110 false
press 1)");
    EXPECT_FALSE(OpenDocumentFile(path));
    ASSERT_TRUE(OpenDocumentFile(path));
    EXPECT_TRUE(RunSecurityDialog({}));
    // The explicit length keeps the leading zero bytes, at which a plain literal would end.
    EXPECT_EQ(FileBytes(path).substr(7, 3), std::string("\0\0\1", 3));
    EXPECT_EQ(FileBytes(path).substr(41, 16), std::string(16, '\0'));
}

}  // namespace
