#pragma once

// Closes the document windows in turn. False when the user kept one open; those closed before it stay closed.
bool CloseAllDocuments();

// Closes every document and then the frame, which ends the message loop. False when a document stayed open.
bool CloseFrame();

// After the message loop: writes the settings back and releases what start-up acquired.
void ExitInstance();
