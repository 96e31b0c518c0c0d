#pragma once

// The Index command: builds the word index of the current file.
void BuildWordIndex();
// Closes the index's files, if they are open. It never unwinds.
void CloseWordIndex();
