/*
 * Shows the current font and size in two combo boxes and applies what the user picks there. A pick
 * from a list goes straight to ApplyChoice; typed text waits for Return, when ApplyTypedText turns
 * it into a selected row and then calls ApplyChoice. Both ways, and Escape, end in
 * ReturnToDocument, which shows shownFont and shownPoints again and gives the document the focus.
 * A refused choice leaves those two as they were, so the boxes fall back to them.
 */
#include "shell/bars/font_boxes.h"

#include "editor/format/character_format.h"
#include "editor/window/gates.h"
#include "platform/controls.h"
#include "shell/bars/button_bar.h"
#include "shell/bars/strings.h"
#include "shell/font_table.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kFontBox = 1234, kSizeBox = 1236 };

constexpr int kFontBoxChars = 22;
constexpr int kSizeBoxChars = 4;
constexpr int kMaxTypedChars = 39;

// What the boxes go back to when the user's typing chose nothing.
int shownFont = 0;
int shownPoints = 0;

// Text that has no row, such as a size that the list does not offer, is written into the box after
// the selection is cleared.
void ShowInBox(Control box, const std::string& text) {
    if (GetTypedText(hwndButtonBar, box, TextReading::kLiteral) == text) return;
    const int row = FindItem(hwndButtonBar, box, text);
    SelectItem(hwndButtonBar, box, row);
    if (row == kNoItem) SetText(hwndButtonBar, box, text);
}

void ReturnToDocument() {
    ShowFontInBoxes(shownFont, shownPoints);
    SetFocus(hwndCurDoc);
}

void ApplyChoice(int box) {
    const int row = GetSelectedItem(hwndButtonBar, box);
    const int value = static_cast<int>(GetItemData(hwndButtonBar, box, row));
    if (row == kNoItem || !hwndCurDoc || !MayChangeDocument()) return ReturnToDocument();
    // The shown value changes together with the text, so that ReturnToDocument shows the new
    // choice: picking 12 sets shownPoints to 12 first, and the box keeps 12.
    if (box == kFontBox) SetTextFont(shownFont = value);
    else SetTextSize(shownPoints = value);
    ReturnToDocument();
}

void ApplyTypedText(int box) {
    // A name with a character that the set cannot hold is no font's: it chooses nothing.
    const std::string text = GetTypedText(hwndButtonBar, box, TextReading::kLiteral).value_or("");
    // The whole text is tried first, so that a name is not taken for a longer one that begins with
    // it. Empty text skips the prefix search, as it is a prefix of every name.
    int row = FindItem(hwndButtonBar, box, text);
    if (row == kNoItem && !text.empty()) row = FindItemByPrefix(hwndButtonBar, box, text);
    SelectItem(hwndButtonBar, box, row);
    ApplyChoice(box);
}

bool SUBCLASSPROC(Window box, const Message& message) {
    if (message.id == WM_LBUTTONDOWN) TakeHelpMode(help::kButtonBar);
    if (message.id == WM_CHAR) return message.character == VK_RETURN || message.character == VK_ESCAPE;
    if (message.key != VK_RETURN && message.key != VK_ESCAPE) return false;
    // Return and Escape act on the key-down alone, so one press applies once; their other key
    // messages are just claimed.
    if (message.id != WM_KEYDOWN) return true;
    if (message.key == VK_RETURN) ApplyTypedText(GetWindowId(box));
    else ReturnToDocument();
    return true;
}

}  // namespace

void FocusFontBox() { SetFocus(hwndButtonBar, kFontBox); }

void FocusSizeBox() { SetFocus(hwndButtonBar, kSizeBox); }

void ShowFontInBoxes(int font, int points) {
    // Stored even while the boxes are disabled, so that enabling them shows the latest values.
    shownFont = font;
    shownPoints = points;
    if (!IsEnabled(hwndButtonBar, kFontBox)) return;
    ShowInBox(kFontBox, GetFontEntry(font).name);
    ShowInBox(kSizeBox, std::to_string(points));
}

void EnableFontBoxes(bool enable) {
    if (IsEnabled(hwndButtonBar, kFontBox) == enable) return;
    for (const Control box : {kFontBox, kSizeBox}) {
        Enable(hwndButtonBar, box, enable);
        SelectItem(hwndButtonBar, box, kNoItem);
        SetText(hwndButtonBar, box, "");
    }
    // Fills the boxes after enabling; after disabling it returns before touching them, and they
    // stay empty.
    ShowFontInBoxes(shownFont, shownPoints);
}

Node FontBoxesLayout() {
    return Row{Combo{kFontBox}.Sorted().Chars(kFontBoxChars).Limit(kMaxTypedChars).Tip(strings::kFontTip),
               Combo{kSizeBox}.Chars(kSizeBoxChars).Limit(kMaxTypedChars).Tip(strings::kSizeTip)};
}

void InitFontBoxes(Window bar) {
    // The font box sorts its rows, so a row number is no font index; the item data carries the
    // index.
    for (int font = 0; font < std::ssize(lpFontTable); ++font) AddItem(bar, kFontBox, lpFontTable[font].name, font);
    for (const int points : kFontSizes) AddItem(bar, kSizeBox, std::to_string(points), points);
    for (const Control box : {kFontBox, kSizeBox}) Subclass(GetDlgItem(bar, box), SUBCLASSPROC);
    ShowFontInBoxes(defaultCharFormat.font, defaultCharFormat.size);
}

bool HandleFontBoxNotice(const Message& message) {
    if (message.command != kFontBox && message.command != kSizeBox) return false;
    if (message.notice == Notice::kSelChange) ApplyChoice(message.command);
    else if (message.notice == Notice::kSetFocus && hwndCurDoc) EnsureDocumentLock();
    return true;
}
