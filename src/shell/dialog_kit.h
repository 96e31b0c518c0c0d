#pragma once

#include <string_view>

#include "platform/dialog.h"

// What the program's dialogs and messages share.

constexpr char kProductName[] = "Kavrel";

// Beeps unless the user has turned warning beeps off.
void WarningBeep();

// A message box captioned with the product name, over the window that the user is working in.
int ShowMessage(std::string_view text, unsigned style = MB_OK);

// Beeps, says what is wrong with a control's content and puts the focus there.
void RefuseEntry(Window dialog, int control, std::string_view text);

// Refuses, as RefuseEntry does, a text with a character that document text cannot hold: it would come in as "?", which
// a search takes for any character. True when it refused.
bool RefuseUnwritableText(Window dialog, int control);

// The end of most dialog procedures: Cancel ends the dialog with 0; F1 and the Help button open `helpContext`.
bool HandleCancelAndHelp(Window dialog, const Message& message, int helpContext, int helpButton = IDHELP);
