#pragma once

#include <span>

#include "platform/menu.h"

inline Menu hMenuMain;   // while a document window exists
inline Menu hMenuNoDoc;  // while none does
inline Menu hMenuPopup;  // the document window's context menu

// The titles of a menu bar have the ids 1000, 2000 and so on, which are their help contexts.
constexpr int kMenuTitleIdStep = 1000;

// The ids of the context menu's submenus.
namespace popup {
enum Submenu { kStamp = 101, kAlignment, kStyle, kTextColor, kBackgroundColor, kSpacing };
}

// The settings must have been read: they decide on the optional items.
void LoadMenus();
void DestroyMenus();

// The keys of the commands. The Retrieve bar has a use of its own for Alt+N.
std::span<const Accelerator> GetAccelerators(bool retrieveBarOpen);
