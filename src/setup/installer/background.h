#pragma once

#include "platform/message.h"

// The window that fills the screen behind the installer's dialogs, for the life of the object.
class SetupBackground {
  public:
    SetupBackground();
    ~SetupBackground();
    SetupBackground(const SetupBackground&) = delete;
    SetupBackground& operator=(const SetupBackground&) = delete;

    Window window() const { return window_; }

  private:
    Window window_;
};
