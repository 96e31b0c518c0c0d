#include <gtest/gtest.h>

#include <cstdlib>

#include "base/path.h"
#include "platform/application.h"
#include "platform/automation/automation.h"
#include "support/user.h"

namespace {

// Gives the process an empty home of its own, so that no test meets the developer's settings or another test's.
Path EnterPrivateHome() {
    std::string home = std::filesystem::temp_directory_path() / "kavrel-test-XXXXXX";
    if (!mkdtemp(home.data())) std::abort();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("QT_QPA_PLATFORM");
    std::filesystem::current_path(home);
    return home;
}

int RunTests(int argc, char** argv) {
    automation::PreferOffscreen();
    const Application application(argc, argv);
    InstallScriptedUsers();
    return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const Path home = EnterPrivateHome();
    const int result = RunTests(argc, argv);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
