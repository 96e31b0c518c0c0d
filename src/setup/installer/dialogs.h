#pragma once

#include <string_view>

#include "platform/dialog.h"
#include "setup/installer/installation.h"

int SetupMessage(Window owner, std::string_view text, unsigned style = MB_ICONINFORMATION);

// Asks whether the user really means to leave the installation unfinished.
bool ConfirmCancel(Window owner);

// Shows a failure with Retry and Cancel. False when the user cancels and confirms it.
bool AskRetry(Window owner, std::string_view failure);

// Sets `destination`, as a full path, and `addGroup`. False when the user cancels.
bool AskDestination(Installation& installation);

// Sets `source`. False when the user cancels.
bool AskForDisk(Installation& installation, Window owner, std::string_view label);

enum class Overwrite { kYes, kYesToAll, kNo };
Overwrite AskOverwrite(Window owner, const Path& existing);

// Shows what is being done, for the life of the object.
class SetupProgress {
  public:
    SetupProgress(const Installation& installation, std::string_view activity, uint64_t partsInJob = 0);
    ~SetupProgress();
    SetupProgress(const SetupProgress&) = delete;
    SetupProgress& operator=(const SetupProgress&) = delete;

    Window window() const { return dialog_; }
    void ShowItem(std::string_view item) const;
    void ShowPartsComplete(uint64_t parts) const;

    // Lets the windows live; false once the user has cancelled.
    bool KeepGoing() const;

  private:
    Window dialog_;
};

// The panel that tells about the program while it is copied. The caller destroys it.
Window CreateInfoPanel(Window owner);
