/*
 * Holds the wording for copying, for the rows of Paste Special and for the titles of the object
 * menu entry.
 */
#pragma once

namespace strings {

constexpr char kPictureNotCopied[] = "The block of text is to large for the clipboard.";

constexpr char kOleObject[] = "Ole Object";
constexpr char kFormattedText[] = "Formatted Text";
constexpr char kUnformattedText[] = "Unformatted Text";
constexpr char kBitmap[] = "Bitmap";

constexpr char kObjectItem[] = "&Object";
constexpr char kEditVerb[] = "Edit";

}  // namespace strings
