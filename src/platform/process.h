#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

// Other programs are started with an argument vector, never through a shell.

// The directories of $PATH, in its order, as they are written there; none when it is not set.
std::vector<Path> SearchPath();

// Looks along $PATH, or /usr/bin and /bin when it is not set.
std::optional<Path> FindProgram(std::string_view name);

struct ProcessRequest {
    Path program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // "NAME=value", on top of our own
    Path outputFile;                       // takes its standard output; empty: it is dropped
    int timeLimitSeconds = 0;              // 0: none
    std::function<bool()> keepWaiting;     // asked about every 40 ms; false cancels
};

struct ProcessResult {
    enum Outcome { kExited, kNotStarted, kCrashed, kTimedOut, kCancelled };
    Outcome outcome = kNotStarted;
    int exitCode = 0;

    bool Succeeded() const { return outcome == kExited && exitCode == 0; }
};

// Runs the program to its end. When it is given up, its children are ended too.
ProcessResult RunProcess(const ProcessRequest& request);

// Starts the program and leaves it to itself.
bool StartProcess(const Path& program, const std::vector<std::string>& arguments);
