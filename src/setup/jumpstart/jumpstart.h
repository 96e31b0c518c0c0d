#pragma once

#include "base/path.h"

// The starter runs the installer from a private copy, so that the disks can be changed meanwhile.

constexpr char kShippedInstaller[] = "_kvdoit.exe";

constexpr int kSetupNotRun = 0;
constexpr int kSetupWasRun = 18;

// Waits for the installer of that distribution to end, and returns the exit code.
int RunJumpstart(const Path& distribution);
