/*
 * Holds the texts that the file commands show in dialogs, message boxes and the status line. A
 * text with a placeholder is a format string for fmt and takes one path.
 */
#pragma once

namespace strings {

constexpr char kKavrelFiles[] = "Kavrel Files(*.KAV)";
constexpr char kAllFiles[] = "All Files(*.*)";

constexpr char kNotFound[] = "{} not found!";
constexpr char kAskConvert[] = "Would you like to convert file to new format?";
constexpr char kOpenedReadOnly[] = "File will be opened for Reading Only.";
// Asked with Yes, No and Cancel; Cancel calls off the conversion as well.
constexpr char kAskBackup[] = "Backup file before converting?";
constexpr char kBackingUp[] = "Backing up File {}.";

constexpr char kUseTemplate[] = "Use &Template:";
constexpr char kNoTemplate[] = "(None)";
// Shown by New, while Save As has its own text for a target that is open.
constexpr char kCannotOverwriteOpen[] = "Cannot overwrite an open file.";
constexpr char kCannotCreate[] = "Unable to create {}";
constexpr char kBadTemplate[] = "The template {} cannot be read, or is not a Kavrel file.";

constexpr char kDocumentSaved[] = "Document saved";
constexpr char kDeletedNotSaved[] = "This document has been deleted, so it is not saved. Undelete it to keep it.";
constexpr char kFileSaved[] = "File saved";
constexpr char kSaveAsCaption[] = "Save As";
constexpr char kOpenCaption[] = "Open";
constexpr char kCannotSaveToOpen[] = "Cannot save to an open document.";
constexpr char kAskReplace[] = "{}\r\nThis file already exists.\r\n\r\nReplace existing file?";
// Save As passes this text straight to fmt, and New picks between it and kCannotCreate at run
// time, so the two must take the same argument.
constexpr char kFileInUse[] =
    "{}\nThis file is already in use.\n\nUse a new filename or close the file in use by another application.";

}  // namespace strings
