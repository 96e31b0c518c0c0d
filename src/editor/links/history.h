#pragma once

// The places from which hypertext links were followed; entry 0 is the newest.

void GoToHistoryEntry(int entry);
// Lets the user choose an entry, and goes there.
void RunHistoryDialog();
