#pragma once

#include <chrono>
#include <istream>
#include <optional>
#include <string>

#include "drive/steps.h"

// Works through a script (docs/testing.md), a little each time the program is idle.
class Driver {
  public:
    enum State { kActed, kHeld, kFinished, kRestart, kFailed };

    // Passes over the lines that an earlier run of the program has done.
    explicit Driver(std::istream& script, int linesDone = 0);

    // For the idle hook. Unless the program is `waiting`, only a step marked "during" runs, and all else is kHeld.
    State Advance(bool waiting);

    // For the pump hook: whether a step waits for the next pump of long work, which should then come at once.
    bool WantsPump();

    // For when the program has ended: runs the steps that need none, up to a restart.
    State Conclude();

    // After kFailed: the line, the reason and what is on screen.
    const std::string& failure() const { return failure_; }

    // After kRestart: the file for the new command line.
    const std::string& restartFile() const { return restartFile_; }

    int linesDone() const { return lineNumber_; }

  private:
    using Clock = std::chrono::steady_clock;

    bool ReadStep();
    bool NextStepRunsDuringWork();
    State BeginStep(bool waiting);
    State DoAction();
    State Look(const std::string& step, Arguments arguments, bool waiting);
    State Fail(const std::string& why);

    std::istream& script_;
    int lineNumber_ = 0;
    std::string line_;
    bool lineWaits_ = false;  // it has been read and not begun
    Actions actions_;
    std::optional<Clock::time_point> stepStart_;
    double elapsed_ = 0;
    double unanswered_ = 0;  // the longest wait of the toolkit for a turn during that step
    std::string failure_, restartFile_;
};
