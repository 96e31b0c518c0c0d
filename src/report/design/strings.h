/*
 * Gives report design and report running their visible texts as constants, grouped by the occasion
 * on which they are shown. Braces mark the place of a value that has to be put in before the text
 * is shown, an ampersand marks the access letter of a button, and \n breaks a line within a
 * message.
 */
#pragma once

namespace strings {

// ---- Status line
constexpr char kReportGenerator[] = "Report Generator";
constexpr char kReportOutput[] = "Report output";
constexpr char kReportSaved[] = "Report saved";
constexpr char kReportDeleted[] = "Report deleted";
constexpr char kPositionCode[] = "Position Drag'n'Drop cursor, then click left mouse button";

// ---- Choosing a report
constexpr char kUntitledReport[] = "Untitled Report ";
constexpr char kUntitledLetter[] = "Untitled Mail Merge";
constexpr char kCloseButton[] = "&Close";
constexpr char kPrintMailMergeCaption[] = "Print Mail Merge";
constexpr char kNoReports[] = "No reports exist, use New Report";
constexpr char kNoLetters[] = "Mailmerge Reports do not exist";
constexpr char kNameRequired[] = "Report name is required";
constexpr char kNameNotInFile[] = "Report Name not in file";
// The braces take a report name, so this text has to be formatted before it is shown.
constexpr char kNameExists[] = "{} exists.\nEnter a new name";
constexpr char kNameDoesNotExist[] = "{} does not exist,\nplease select a name from the listbox.";
constexpr char kDeleteQuestion[] = "Do you want to delete\n{}?";
constexpr char kNoRoomForSort[] = "The selection has too many elements for a sort to be added";

// ---- Designing
constexpr char kToolsCaption[] = "Tools";
constexpr char kFieldListCaption[] = "Field List";
constexpr char kBlankLineTerminator[] = "Blank line";
constexpr char kColumnIncreased[] =
    "Column increased to {} which is equal to\nthe size of the field name\nplus the length of the modifiers";
constexpr char kFieldCharacterRequired[] = "Enter a field character";

// ---- Running
constexpr char kNoFieldFound[] = "Assure field character correct";
// The title of the message box; the constant above it is the text inside.
constexpr char kNoFieldCaption[] = "No field found";

}  // namespace strings
