#pragma once

#include "platform/message.h"

// For a dialog whose rarer options stand in a Panel with the id kOptionsPanel, which a button brings out.

constexpr int kOptionsButton = 30100;
constexpr int kOptionsPanel = 30200;

// Shows or hides the panel. While it shows, the button is greyed; if it had the focus, that goes to the panel.
void ExpandDialog(Window dialog, bool expand, int button = kOptionsButton);
