#pragma once

#include "base/text.h"
#include "platform/message.h"

// Whether typing inserts or overwrites.
inline bool fInsertMode = true;

void OnDocumentKeyDown(const Message& message);
void OnDocumentKeyUp(const Message& message);

// Types a character at the caret by the rules of the editing state; also takes Backspace and Esc.
void OnDocumentChar(char character);

// The Delete key: removes the selected text (keeping it for Undelete), the selected picture or object, or else the
// character at the caret. False when that was refused, and nothing changed.
bool OnDeleteKey();
