/*
 * Holds the messages, questions and status text that the document window and its dialogs show.
 */
#pragma once

namespace strings {

constexpr char kOutOfMemory[] = "Out of memory!";
constexpr char kNoRuler[] = "ERROR! Can not create ruler!";

constexpr char kSaveDocument[] = "Save changes to document?";
// SaveQuestion appends the report's name and a question mark to this and to kSaveLetter.
constexpr char kSaveReport[] = "Save Report:\n";
constexpr char kSaveLetter[] = "Save Letter:\n";
constexpr char kDeleteFile[] = "File will be deleted.\n\nDo you want to delete file?";

constexpr char kEditingEntryForm[] = "Edit Entry Form of current file";
constexpr char kEnterFieldCharacter[] = "Enter the character that defines a field.";

}  // namespace strings
