#pragma once

// The Hypertext Links dialog, for the selection or the link at the caret.
void RunSetLinkDialog();
// Follows the link at the caret, after noting the place in the history.
void FollowHypertextLink();
// Searches another open file for the selected text.
void RunHyperOnFileDialog();
