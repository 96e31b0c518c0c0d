#pragma once

// The save-changes gate has been passed.
void RunSetBookmarkDialog();
// Passes the gate itself.
void RunViewBookmarkDialog();
