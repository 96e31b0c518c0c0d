#pragma once

#include "platform/message.h"

// WM_MDIACTIVATE: hands `doc` from the window that is left to the one that is entered.
void OnMdiActivate(Window window, bool activating, Window other);
