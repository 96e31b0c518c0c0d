#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/bitmap.h"

enum class ClipboardFormat { kText, kRichText, kBitmap, kFiles };

// What is put on the clipboard: the same thing in as many forms as there are.
struct ClipboardContent {
    std::optional<std::string> text;  // lines end in CR LF
    std::optional<std::string> richText;
    Bitmap bitmap;
    std::vector<Path> files;
};

void SetClipboard(const ClipboardContent& content);

// Cheap enough to ask at every move of the caret.
bool IsClipboardFormatAvailable(ClipboardFormat format);

// Each is empty when the clipboard lacks that form.
// Transliterated, with CR LF line ends. Adds to `unheld` the characters that came in as "?" (FromUtf8). Text that is
// not UTF-8 is taken as Windows-1252 bytes, as the text reader takes it.
std::string GetClipboardText(size_t& unheld);  // a count
inline std::string GetClipboardText() {
    size_t unheld = 0;
    return GetClipboardText(unheld);
}
std::string GetClipboardRichText();
Bitmap GetClipboardBitmap();
std::vector<Path> GetClipboardFiles();
