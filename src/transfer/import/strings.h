/*
 * Holds the wording of the import's captions, messages and list entries in one place. Texts with
 * braces are fmt patterns whose values are filled in by position, so rewording one must keep the
 * number and order of its braces or change its callers too.
 */
#pragma once

namespace strings {

// The command.
constexpr char kImportAtEnd[] = "Import - End of File";
constexpr char kImportIntoCurrent[] = "Import - End of Current Document";
constexpr char kImportAfterCurrent[] = "Import - After Current Document";
constexpr char kImportAfterTagged[] = "Import - After Tagged Document";
constexpr char kSaveBeforeImport[] = "The file must be saved before proceeding with import";
constexpr char kCannotImportDocumentFile[] = "Cannot Import Kavrel files.\nUse File Open.";
constexpr char kMismatchedFiles[] =
    "The following file(s) were not of the specified type. Please select the correct type(s) from the following list.";

// Progress.
constexpr char kImporting[] = "Importing...";
constexpr char kImportAborted[] = "Import Aborted";
constexpr char kImportCompleted[] = "Import Completed";
constexpr char kClose[] = "Close";
// Takes the file's place and then the total: 2 and 5 give "File 2 of 5".
constexpr char kFileCounter[] = "File {} of {}";
// Only the current pass is filled in. The total is part of the text and has to follow any change
// in the number of passes.
constexpr char kConversionPass[] = "Import Conversion Pass {} of 3";

// Files.
constexpr char kImportCaption[] = "Import";
constexpr char kOpenCaption[] = "Open";
constexpr char kErrorCaption[] = "Error";
// Passed with the path to ThrowFileError when the text reader cannot read a window.
constexpr char kReadOperation[] = "Read";
constexpr char kFileInUse[] =
    "{}\nThis file is already in use.\n\nUse a new filename or close the file in use by another application.";
constexpr char kFileBusy[] = "{} is being used by another station.";
constexpr char kFileUnreadable[] = "{} is missing, or you may not read it.";
constexpr char kFileEmpty[] = "{} is empty.";
constexpr char kFileTooLarge[] = "{} is too large to import.";
// For a file that yielded something before the damage; the next text is for one that yielded
// nothing.
constexpr char kFileDamaged[] = "{} is damaged or incomplete.\nWhat could be read has been imported.";
constexpr char kFileDamagedNothingRead[] = "{} is damaged or incomplete.\nNothing in it could be imported.";

// Delimiters.
constexpr char kNoDelimiter[] = "(None)";
constexpr char kPageBreakDelimiter[] = "Page Break";
constexpr char kBlankLineDelimiter[] = "Blank Line";
constexpr char kStringDelimiter[] = "STRING";
// The blank at the end belongs to the text: 3 gives "3 lines ".
constexpr char kLinesDelimiter[] = "{} lines ";
// The limits are written out here, so they must agree with the check on the number entered.
constexpr char kEnterLineCount[] = "Enter a number of lines from 1 to 255.";

// Fields.
constexpr char kEmptyField[] = "<EMPTY>";
constexpr char kDeletedField[] = "<DELETED>";
// Shown by RequireFormFields, after a beep, when the entry form yields no names.
constexpr char kNoFieldsDefined[] = "No Fields Defined";
constexpr char kBlankInFieldName[] = "Field name may not include space.";
constexpr char kDefineFields[] = "You must define fields to import this data.";

// Fixed positions.
constexpr char kFixedCaption[] = "Fixed Field Import";
constexpr char kAskLineDelimited[] = "Is file CR/LF delimited?";
constexpr char kAskLeadingBytes[] = "Remove any leading bytes?";
constexpr char kDocumentLengthCaption[] = "Document Length";
constexpr char kEnterDocumentLength[] = "Enter document length in characters";
constexpr char kRemoveBytesCaption[] = "Remove Bytes";
constexpr char kEnterBytesToRemove[] = "Enter number of bytes to remove";

// Other programs' files.
constexpr char kWrongDbaseVersion[] = "Incorrect dBASE Version";
constexpr char kDbaseEncrypted[] = "This dBASE file is encrypted";
constexpr char kCannotImportDbase[] = "Cannot import this dBASE file";
// Why, on a line below either.
constexpr char kDbaseTwoTable[] =
    "This table is of dBASE II. Kavrel reads tables of dBASE III, III+ and IV and of FoxPro.";
// Needs a number, written as at least two upper-case hex digits: 5 gives "05".
constexpr char kDbaseUnknownVersion[] =
    "Its version mark ({:02X} hex) is not one that Kavrel knows. Kavrel reads tables of dBASE III, III+ and IV and of "
    "FoxPro.";
constexpr char kDbaseHeaderCut[] = "The file ends inside its header.";
constexpr char kDbaseNoFields[] = "Its header ({} bytes long) holds no field descriptors.";
// The field comes first, then its type. The list of types is plain text and must match what the
// reader accepts.
constexpr char kDbaseFieldType[] =
    "Its field {} is of type {}, which Kavrel does not read. Kavrel reads the types C, D, F, L, M and N.";
// Takes the field, its kind, the length found and the length required, as in "Its field DUE is a
// date field of 6 bytes, where such a field takes 8."
constexpr char kDbaseFieldLength[] = "Its field {} is a {} field of {} bytes, where such a field takes {}.";
// In lower case, as this and the next word are worded to stand inside a sentence.
constexpr char kDbaseDateField[] = "date";
constexpr char kDbaseMemoField[] = "memo";
// The stated length goes first and the sum of the fields second, such as 40 and 52; swapped, the
// sentence would contradict itself.
constexpr char kDbaseRecordLength[] = "Its record length ({} bytes) is less than its fields take ({} bytes).";
// The value is the place to look in, not the name of the memo file.
constexpr char kMemoFileNotFound[] = "Memo file not found.\nPlease make sure memo file is in {}.";
constexpr char kWordPerfectEncrypted[] = "{} is Encrypted and cannot be imported.";

}  // namespace strings
