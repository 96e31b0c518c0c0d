#pragma once

// Which commands can be chosen and which are checked. These routines keep a command's menu items and its tool button
// in step.

// Brings every item, button and box into line with the mode: call it after every change of mode.
void UpdateCommandStates();
// Does so for the commands that depend on the selection, the clipboard and the focus.
void UpdateEditMenu();

// Whether the file is read-only to this station, as it is even while the document that it added is open, and the
// mode's table greys the command. So it does while the station edits the file's entry form, but for what the form's own
// text needs.
bool IsGreyedInReadOnlyMode(int id);

// A command that changes the file stays greyed while the file is read-only, whoever asks.
void SetCommandEnabled(int id, bool enable);
bool IsCommandEnabled(int id);

// Checking one of a group (alignment, line spacing, tab kind) unchecks the others; nothing else unchecks it.
void CheckCommand(int id);
void UncheckCommand(int id);
void SetCommandChecked(int id, bool checked);
bool IsCommandChecked(int id);
