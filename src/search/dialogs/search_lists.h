#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"

// What the combo boxes of the search and report dialogs offer.

// Adds the words and fields searched for lately, newest first.
void FillSearchHistory(Window dialog, int combo);

// Makes the control's text the newest entry of the history.
void PushSearchHistory(Window dialog, int control);

// Adds the field names of the file's entry form, if it has one. The current record stays.
void FillFieldNames(Window dialog, int combo);

// The field names if the file has an entry form, else the history.
void FillFieldList(Window dialog, int combo);

// Selects the row that has exactly this text, adding it if need be; for an empty text, nothing. No notice is sent.
void SelectOrAddItem(Window dialog, int combo, std::string_view text);

// Each with its field character, in the order found.
std::vector<std::string> FindFieldNames(std::string_view text, char fieldCharacter);
