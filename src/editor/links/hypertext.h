#pragma once

// The Hypertext Links dialog, for the selection or the link at the caret.
void RunSetLinkDialog();
// Follows the link at the caret, after noting the place in the history. False when the caret is in none, or its
// target could not be reached.
bool FollowHypertextLink();
// In a results window, shows the document that the caret's line came from; elsewhere nothing.
void JumpToSourceDocument();
// Searches another open file for the selected text.
void RunHyperOnFileDialog();
