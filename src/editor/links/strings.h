/*
 * Holds the message texts for bookmarks and hypertext links; where a text has braces, fmt::format
 * fills them in, so the callers' arguments must fit them.
 */
#pragma once

namespace strings {

constexpr char kBookmarkExists[] = "'{}' exists.\nEnter a new name.";
constexpr char kCannotBeUndone[] = "This action can't be undone, continue?";

constexpr char kDocumentLacksBookmarks[] = "Document does not contain bookmarks, can not define hypertext link.";
// Serves the pages for the current file and for another file alike.
constexpr char kFileLacksBookmarks[] = "File does not contain bookmarks, can not define hypertext link.";
constexpr char kFileLacksReports[] = "File does not contain reports, can not define hypertext link.";
constexpr char kSelectCommand[] = "You must select a command.";
// The number filled in is kLastItemSlot.
constexpr char kTooManyLinks[] = "A document can not hold more than {} hypertext links.";
constexpr char kLinkPathTooLong[] = "The path of this file is too long for a hypertext link.";
constexpr char kLinkedFile[] = "{}.";

constexpr char kCannotReadFile[] = "Could not open {}";
constexpr char kOpenProtectedFileFirst[] = "{} is protected by a password.\nOpen it first to link to it.";

constexpr char kInvalidLink[] = "Invalid Hypertext Link.\nUse Set Hypertext Link to redefine.";
// Stands in the history for a link whose text begins with a picture or object.
constexpr char kGraphicAnchor[] = "(Graphic)";

}  // namespace strings
