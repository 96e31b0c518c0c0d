/*
 * Connects drive scripts to the program's message loop. The idle hook lets the newest driver act;
 * once that one has finished or failed and the program waits, WalkAway quits the loop or cancels
 * the open dialog. Each ScriptedUser puts its driver on the shared list for as long as it lives.
 */
#include "support/user.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace {

constexpr int kMostUnansweredDialogs = 20;

std::vector<Driver*> drivers;  // the newest plays

// What a user with nothing more to do does when the program waits.
void WalkAway() {
    // Counts over the whole process, not per test; the 21st unanswered dialog ends it at once.
    static int unanswered = 0;
    if (!IsModalDialogOpen()) return PostQuitMessage(0);
    if (!testing::Test::HasFailure()) ADD_FAILURE() << "Nobody answers:\n" << automation::DescribeScreen();
    if (++unanswered > kMostUnansweredDialogs) std::_Exit(1);
    EndDialog(automation::TopDialog(), 0);
    PostMessage(automation::TopDialog(), {});
}

bool OnIdle(bool waiting) {
    const Driver::State state = drivers.empty() ? Driver::kFinished : drivers.back()->Advance(waiting);
    if (state == Driver::kActed) return true;
    // A finished or failed script is acted on only when the program waits, so work under way can
    // go on.
    if (!waiting) return false;
    if (state == Driver::kFailed && !testing::Test::HasFailure()) ADD_FAILURE() << drivers.back()->failure();
    WalkAway();
    return true;
}

}  // namespace

struct ScriptedUser::Play {
    explicit Play(std::string_view text) : script{std::string(text)} {}

    // Must be declared before the driver, which is constructed from it.
    std::istringstream script;
    Driver driver{script};
};

ScriptedUser::ScriptedUser(std::string_view script) : play_(std::make_unique<Play>(script)) {
    drivers.push_back(&play_->driver);
}

ScriptedUser::~ScriptedUser() {
    // Taken off the list before Play is destroyed, or the hook would reach a dead driver.
    std::erase(drivers, &play_->driver);
    // Steps left over fail the test, unless it has failed already.
    if (!testing::Test::HasFailure() && play_->driver.Conclude() != Driver::kFinished) {
        ADD_FAILURE() << play_->driver.failure();
    }
}

void StartProgram(const Path& file, std::string_view script) {
    const ScriptedUser user(script);
    ASSERT_EQ(InitInstance(file), 1);
    RunMessageLoop();
}

void Drive(std::string_view script) {
    const ScriptedUser user(script);
    RunMessageLoop();
}

void InstallScriptedUsers() {
    automation::SetIdleHook(OnIdle);
    automation::SetPumpHook([] { return !drivers.empty() && drivers.back()->WantsPump(); });
}
