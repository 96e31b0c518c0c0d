#pragma once

#include <string_view>

#include "platform/bitmap.h"
#include "platform/menu.h"
#include "transfer/unheld_characters.h"

// The Edit menu's commands that move content between the current document and the clipboard.

// Takes the document's lock when the file is shared. False when another station holds it or has deleted the document:
// nothing may be pasted then.
bool PrepareClipboardCommand();

// cmd::kCut or cmd::kCopy. A selected picture or object goes as itself; text goes as rich text with a plain twin.
void CutOrCopySelection(int command);

// Replaces the selection by the best form that the clipboard has: rich text, text, an object, a picture.
void PasteFromClipboard();

// Lets the user choose the form. The selection stays.
void RunPasteSpecialDialog();

// Each inserts at the caret and leaves the caret behind what it inserted. In a one-line field of a data-entry document
// text takes the place of the field's blanks and is cut to them.
void PasteText(std::string_view text);
// The clipboard's plain text, after which the user is told of characters that came in as "?".
void PastePlainText();
// Pastes, and returns, for the caller to tell of, the characters that came in as "?".
UnheldCharacters PasteRichText(std::string_view rtf);
void PasteBitmap(const Bitmap& bitmap);
void PasteClipboardObject();

// Makes the Edit menu's object entry list the verbs of the selected object, or greys it.
void BuildObjectVerbMenu(Menu menu);
