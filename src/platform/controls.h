#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/charset.h"
#include "platform/layout.h"
#include "platform/window.h"

// Standard controls, addressed by the window that holds them and their id. A control that is not there ignores every
// call and reads as empty. Of the program's own changes, only new text causes a notice (kChange, at once).

Window GetDlgItem(Window dialog, int id);

void SetText(Window dialog, int id, std::string_view text);
void SetInt(Window dialog, int id, int64_t value);
int GetInt(Window dialog, int id);  // the number that the text begins with, else 0

// The text of a control that the user cannot type in: a label, a button, a group, a pane. A box that the user types
// or pastes into (an edit, or a combo box's edit field) reads as empty here: its text is read by GetTypedText only, so
// that no box can skip the check.
std::string GetLabelText(Window dialog, int id);

// The text of a box, of its first `characters` characters only: nothing when that text, read that way, would not say
// what the user wrote (IsMisreadText). Counting characters, not bytes, leaves no spelled sign cut in two, and what is
// checked is exactly what is read.
std::optional<std::string> GetTypedText(Window dialog, int id, TextReading reading,
                                        size_t characters = std::string::npos);

// Whether a box holds no text at all: what the user typed need not be read for that.
bool IsTextEmpty(Window dialog, int id);

// The answer to a box whose text GetTypedText refused: says kUnwritableText in a message box captioned `caption`, and
// puts the focus back in the box, its text kept and selected.
void RefuseUnwritableText(Window dialog, int id, std::string_view caption);

// For a control that holds a path, which may have any character. It takes whatever the user types.
void SetPath(Window dialog, int id, const Path& path);
Path GetPath(Window dialog, int id);

void Enable(Window dialog, int id, bool enable = true);
bool IsEnabled(Window dialog, int id);
void Show(Window dialog, int id, bool show = true);

// Selects all of an edit's or combo box's text, too.
void SetFocus(Window dialog, int id);
bool HasFocus(Window dialog, int id);

// ---- Buttons

// Checking a radio button unchecks the rest of its set.
void SetChecked(Window dialog, int id, bool checked = true);
bool IsChecked(Window dialog, int id);
void SetDefaultButton(Window dialog, int id);

// ---- Edits and the edit fields of combo boxes. Lines of a multi-line edit end in CR LF.

struct TextRange {
    int start = 0, end = 0;
};

void SetTextLimit(Window dialog, int id, int characters);
void SelectText(Window dialog, int id, TextRange range);
void SelectAllText(Window dialog, int id);
TextRange GetTextSelection(Window dialog, int id);  // empty at the caret
void ReplaceSelectedText(Window dialog, int id, std::string_view text);

enum class EditAction { kUndo, kCut, kCopy, kPaste };
void DoEditAction(Window dialog, int id, EditAction action);
bool CanUndo(Window dialog, int id);

// ---- Lists and combo boxes. Rows count from 0.

constexpr int kNoItem = -1;

// Both return the new row's index. AddItem keeps a sorted list in order.
int AddItem(Window dialog, int id, std::string_view text, int64_t data = 0);
int InsertItem(Window dialog, int id, int index, std::string_view text, int64_t data = 0);
void AddItems(Window dialog, int id, const std::vector<std::string>& texts);
void DeleteItem(Window dialog, int id, int index);
void ClearItems(Window dialog, int id);  // and a combo box's text

int CountItems(Window dialog, int id);
std::string GetItemText(Window dialog, int id, int index);
std::vector<std::string> GetItems(Window dialog, int id);
int64_t GetItemData(Window dialog, int id, int index);
void SetItemIcon(Window dialog, int id, int index, std::string_view icon);
// Shows a row that stands for what cannot be done now; it can still be chosen.
void SetItemGreyed(Window dialog, int id, int index, bool greyed);

// The first row that equals, or begins with, the text, ignoring case; else kNoItem.
int FindItem(Window dialog, int id, std::string_view text);
int FindItemByPrefix(Window dialog, int id, std::string_view prefix);

// Scrolls to the row and gives a combo box its text; an index that names no row selects nothing.
void SelectItem(Window dialog, int id, int index);
int GetSelectedItem(Window dialog, int id);  // kNoItem also once the user has typed over a combo box's choice
std::string GetSelectedItemText(Window dialog, int id);

// For a list of multiple selection.
void SetItemSelected(Window dialog, int id, int index, bool selected);
void SelectAllItems(Window dialog, int id, bool selected);
std::vector<int> GetSelectedItems(Window dialog, int id);

int ItemFromPoint(Window dialog, int id, Point inList);

// ---- Spins

void SetSpinRange(Window dialog, int id, int minimum, int maximum);
void SetSpinPos(Window dialog, int id, int position);
int GetSpinPos(Window dialog, int id);
