#pragma once

#include "platform/message.h"

// The help window, which shell/help.h opens and closes.

// For the main loop: gives the help window its own keys, ahead of the frame's accelerators.
bool IsHelpWindowMessage(const Message& message);
