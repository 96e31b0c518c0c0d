#pragma once

#include "platform/message.h"

// The bar under the tool bars into which requests are typed. It lays itself out: GetPreferredSize gives its height.
// WM_CLOSE makes it save its history.

constexpr char kCommandLineClass[] = "KV_Commandline";

// The id of the bar, and of the combo box in it.
constexpr int kCommandLineId = 1237;

inline Window hwndCommandLine;

Result CO_LINEWNDPROC(Window bar, const Message& message);
