#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/path.h"

// Plays the user inside a test, by a drive script (docs/testing.md). A step that fails fails the test. So does a box or
// dialog that no script answers, which is then cancelled so that the test cannot hang.

// While it lives, the script answers the dialogs and boxes that the test's own calls open:
//
//     const ScriptedUser user("contains box Pack now?\npress 7");
//     EXPECT_FALSE(OpenDocumentFile());
//
// Once the script is done, a message loop that is not a dialog's gets the quit message.
class ScriptedUser {
  public:
    explicit ScriptedUser(std::string_view script);
    ~ScriptedUser();

  private:
    struct Play;
    std::unique_ptr<Play> play_;
};

// Starts the whole program in this process, with `file` on its command line, and drives it by `script`. Once in a test.
void StartProgram(const Path& file = {}, std::string_view script = {});

// Runs the started program's main loop until the script is done. No modal dialog may be left open.
void Drive(std::string_view script);

// For the test's main.
void InstallScriptedUsers();
