#pragma once

#include <span>

#include "platform/menu.h"

inline Menu hMenuMain;   // while a document window exists
inline Menu hMenuNoDoc;  // while none does
inline Menu hMenuPopup;  // the document window's context menu

// The settings must have been read: they decide on the optional items.
void LoadMenus();
void DestroyMenus();

// The keys of the commands. The Retrieve bar has a use of its own for Alt+N.
std::span<const Accelerator> GetAccelerators(bool retrieveBarOpen);
