#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/charset.h"
#include "platform/dialog.h"

// What the program's dialogs and messages share.

constexpr char kProductName[] = "Kavrel";

// Beeps unless the user has turned warning beeps off.
void WarningBeep();

// A message box captioned with the product name, over the window that the user is working in.
int ShowMessage(std::string_view text, unsigned style = MB_OK);

// Beeps, says what is wrong with a control's content and puts the focus there.
void RefuseEntry(Window dialog, int control, std::string_view text);

// Every box whose text is searched for or written into documents is read through here, however the text came in: the
// control's text, or nothing, after refusing it as RefuseEntry does, when it would not say what the user wrote
// (IsMisreadText). A character that document text cannot hold would come in as "?", which a search takes for any
// character, and one that it spells with a sign of the request language would turn into an operator or an assignment.
// A box whose text is used up to a length is read to that many `characters`, so that the check sees what is used.
std::optional<std::string> TakeTypedText(Window dialog, int control, TextReading reading,
                                         size_t characters = std::string::npos);

// The text of a box that holds a number, for the number's own check: a character that document text cannot hold is no
// digit, and reads as "?", which no number has.
std::string GetNumberText(Window dialog, int control);

// A box of a search dialog that holds, while `prompted`, the wording of a prompt in place of what is searched.
constexpr TextReading RequestReading(bool prompted) { return prompted ? TextReading::kPrompt : TextReading::kRequest; }

// The end of most dialog procedures: Cancel ends the dialog with 0; F1 and the Help button open `helpContext`.
bool HandleCancelAndHelp(Window dialog, const Message& message, int helpContext, int helpButton = IDHELP);
