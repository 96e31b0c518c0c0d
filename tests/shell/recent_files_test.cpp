/*
 * Checks the list of recently opened files, a global array of fixed length, and the shortened form
 * of a path.
 */
#include "shell/files/recent_files.h"

#include <gtest/gtest.h>

#include "base/scoped.h"
#include "shell/files/short_path.h"

namespace {

using RecentList = std::array<Path, kRecentFileCount>;

TEST(RecentFiles, TheNewestComesFirstAndNoneTwice) {
    const ScopedValue list(rgszRecentFiles, RecentList{"/a", "/b", "/c", "/d"});
    PushRecentFile("/c");
    EXPECT_EQ(rgszRecentFiles, (RecentList{"/c", "/a", "/b", "/d"}));
    // Case counts, so /C is a new entry and pushes /d off the end.
    PushRecentFile("/C");
    EXPECT_EQ(rgszRecentFiles, (RecentList{"/C", "/c", "/a", "/b"}));
    // The index counts from zero; the entries behind it move up and leave an empty path last.
    DropRecentFile(1);
    EXPECT_EQ(rgszRecentFiles, (RecentList{"/C", "/a", "/b", ""}));
}

TEST(ShortenPath, KeepsTheLastDirectoryOfALongPath) {
    EXPECT_EQ(ShortenPath("/data/clients/2024/acme.kav"), "/../2024/acme.kav");
    EXPECT_EQ(ShortenPath("/home/ann/acme.kav"), "/home/ann/acme.kav");
    EXPECT_EQ(ShortenPath(""), "");
}

}  // namespace
