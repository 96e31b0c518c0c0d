#pragma once

// The forms in which the clipboard's content can come into a document.
enum class PasteFormat { kRichText, kText, kObject, kBitmap };

bool IsOnClipboard(PasteFormat format);

// At the caret.
void PasteAs(PasteFormat format);
