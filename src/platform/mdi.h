#pragma once

#include <string_view>
#include <vector>

#include "platform/window.h"

// The area of a frame that holds its document windows. They get the ids from `firstChildId` on, in the order of the
// window list (see MenuItem::WindowList).
Window CreateMdiClient(Window frame, int id, int firstChildId);

// Creates a child with scroll bars and activates it: WM_CREATE and WM_SIZE reach the new child before the old one is
// deactivated. Null when it refused.
Window CreateMdiChild(Window client, std::string_view className, std::string_view title, bool maximized);

// DestroyWindow on the active child first deactivates it (WM_MDIACTIVATE), activating the one used before it.

Window GetActiveMdiChild(Window client);
void ActivateMdiChild(Window child);
std::vector<Window> GetMdiChildren(Window client);  // oldest first

void TileMdiChildren(Window client);
void CascadeMdiChildren(Window client);
void ArrangeMdiIcons(Window client);

// Ctrl+F4 closes the active child; Ctrl+F6 and Ctrl+Tab go to the next, with Shift to the previous. True when taken.
bool TranslateMDISysAccel(Window client, const Message& message);
