/*
 * Starts real processes through the shell and checks what they receive and how their end is
 * reported, then tests the claim that lets one instance run at a time. That claim is tried from
 * separate processes, whose order is fixed by a file and by waiting.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "platform/file.h"
#include "platform/other_process.h"
#include "platform/posix/instance.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace {

ProcessRequest Shell(const std::string& script) { return {.program = *FindProgram("sh"), .arguments = {"-c", script}}; }

bool IsSignalled() {
    // A timeout of 0 looks without waiting, and polling takes nothing away, so the signal stays
    // until it is drained.
    pollfd watched{.fd = InstanceSignalDescriptor(), .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

}  // namespace

TEST(Process, GetsItsArgumentsAndEnvironmentUntouched) {
    // After -c and its script, the next argument is $0, so the one pushed below must arrive
    // unsplit and unexpanded.
    ProcessRequest request = Shell("printf '%s|%s' \"$0\" \"$HOME\"; exit 3");
    request.arguments.push_back("a b;$c");
    request.environment = {"HOME=/elsewhere"};
    request.outputFile = TempPath("output");
    EXPECT_EQ(RunProcess(request).exitCode, 3);
    EXPECT_EQ(FileBytes(request.outputFile), "a b;$c|/elsewhere");
}

TEST(Process, TellsHowItEnded) {
    EXPECT_EQ(RunProcess({.program = TempPath("missing")}).outcome, ProcessResult::kNotStarted);
    EXPECT_EQ(RunProcess(Shell("kill -9 $$")).outcome, ProcessResult::kCrashed);
    ProcessRequest endless = Shell("sleep 600");
    endless.timeLimitSeconds = 1;
    EXPECT_EQ(RunProcess(endless).outcome, ProcessResult::kTimedOut);
    // The time limit is still set, but the refusal to wait comes first.
    endless.keepWaiting = [] { return false; };
    EXPECT_EQ(RunProcess(endless).outcome, ProcessResult::kCancelled);
}

TEST(SingleInstance, ASecondStartIsRefusedAndCallsTheFirstForward) {
    {
        // Holds the claim until the block's end kills it. The claim must lapse with the process,
        // or the next one could not succeed.
        const OtherProcess crashing(ClaimSingleInstance);
        ASSERT_TRUE(crashing.Succeeded());
        EXPECT_FALSE(ClaimSingleInstance());
    }
    const OtherProcess first([] {
        const Path go = TempPath("go");
        // Forked before the claim, so that it shares no lock with the first.
        if (fork() == 0) {
            // Waits for the first to hold the claim, for at most 2000 times 5 ms, or 10 seconds.
            for (int tries = 0; tries < 2000 && !FileExists(go); ++tries) Sleep(5);
            // A refused claim is false and exits with 0, which the first expects as status.
            _exit(ClaimSingleInstance());
        }
        if (!ClaimSingleInstance() || IsSignalled()) return false;
        MakeFile(go, "");
        int status = 0;
        wait(&status);
        const bool called = IsSignalled();
        DrainInstanceSignal();
        return status == 0 && called && !IsSignalled();
    });
    EXPECT_TRUE(first.Succeeded());
}
