#include <gtest/gtest.h>

#include <filesystem>

#include "base/path.h"
#include "platform/application.h"
#include "platform/automation/automation.h"
#include "support/private_home.h"
#include "support/user.h"

namespace {

int RunTests(int argc, char** argv) {
    automation::PreferOffscreen();
    const Application application(argc, argv);
    InstallScriptedUsers();
    return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // An empty home of its own, so that no test meets the developer's settings or another test's.
    const Path home = EnterPrivateHome("kavrel-test");
    std::filesystem::current_path(home);
    const int result = RunTests(argc, argv);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
