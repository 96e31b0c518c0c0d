#pragma once

#include <string_view>

// The last 20 places from which hypertext links were followed, in any window; entry 0 is the newest.

// Notes the caret's place under the text of the link that is about to be followed.
void PushHistoryEntry(std::string_view anchorText);

// Passes the save-changes gate itself. Does nothing when the entry, or its file, is not there.
void GoToHistoryEntry(int entry);

// Lets the user choose an entry, and goes there.
void RunHistoryDialog();

// For a rebuild of the current file, which gives its documents other addresses: forgets the history, and where the
// lines of a results window came from.
void ClearFirstHistoryEntry();
