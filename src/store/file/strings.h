/*
 * Holds the messages, captions and words shown for transfers, opening, passwords and sharing.
 * Texts with {} are patterns for fmt, filled in the order of the arguments, so a reworded text
 * must keep the number and order of its gaps. The others are shown as they stand.
 */
#pragma once

namespace strings {

// ---- Transfers
constexpr char kRead[] = "Read";
constexpr char kWrite[] = "Write";
// With kWrite in the first gap this begins "Write error on", and the second gap names the place.
constexpr char kTransferError[] = "{} error on {}";
constexpr char kRemovableDriveError[] = "Cannot read drive {}.";
constexpr char kNetworkDriveError[] = "Cannot read network drive {}.\n\nVerify your network connection and try again.";
constexpr char kHardDriveError[] = "Hard drive error - suggest one retry";
constexpr char kInvalidAddress[] = "Notify Technical Support - invalid disk address.";
constexpr char kInsufficientSpace[] = "Insufficient disk space";
// The limit is written out in words, so the text does not follow a change of the limit in the
// code.
constexpr char kFileAtLargestSize[] =
    "{} has reached the largest size that a Kavrel file can have (2 GB). Nothing more was written to it; all that it "
    "held before is kept.\n\nPack the file to reclaim the space of deleted documents, or start another file.";
constexpr char kCannotSync[] = "Can't reopen after sync";
// This ends in a question, so its box must offer a choice; kPossibleCorruption only states
// something.
constexpr char kPackQuestion[] = "A FILE ERROR has been detected on {}. The file should be Packed.\n\n Pack now?";
constexpr char kPossibleCorruption[] = "Possible File Corruption, file should be packed.";
constexpr char kFailedToSaveCaption[] = "Failed to save file.";
// The last sentence is a promise: it fits only where the change is refused before the first byte
// is written.
constexpr char kWriteNotAllowed[] =
    "{} is open for reading only here: this station may add documents to it, but not change what is stored in it. "
    "Nothing was written.";
constexpr char kNoRoomOnLine[] = "Not room on line for replacement";

// ---- Opening
constexpr char kNotFound[] = "{} not found!";
constexpr char kInUse[] =
    "{}\nThis file is already in use.\n\nUse a new filename or close the file in use by another application.";
constexpr char kOpenCaption[] = "Open";
constexpr char kOpenShareable[] = "File cannot be opened in Exclusive Mode.\n\n Open in Shareable Mode?";
constexpr char kFileOpenCaption[] = "File Open";
constexpr char kForeignFile[] = "Not a Kavrel file.";
constexpr char kLaterVersion[] = "File requires later version of Kavrel";
constexpr char kDamagedDosFile[] =
    "A FILE ERROR has been detected on a DOS version Kavrel file.\n"
    "The Windows version will not open this file untill it is Packed using the DOS version.";
constexpr char kCorruptedHeader[] = "Corrupted file header. -- {}\n{}";
// Both gaps take numbers, so swapped arguments would go unnoticed by the compiler: the next record
// comes first, then the file size.
constexpr char kSizeMismatch[] = "Mismatch in file size.\nNext rec = {}, File size = {}.";
constexpr char kBadFontTable[] = "Font table exceeds file size";
constexpr char kBadEntryForm[] = "Template address exceeds file size";
constexpr char kBadReportChain[] = "Program address exceeds file size";
constexpr char kTooManyPictures[] = "Number of bitmaps exceeds maximum";
constexpr char kTooManyObjects[] = "Number of objects exceeds maximum";
constexpr char kBadPageHeader[] = "Page header exceeds file size";
constexpr char kBadPageFooter[] = "Page footer exceeds file size";
// With 3 and kReadScrambled this reads "Scramble flag 3 is neither 0 nor 1: the records read as
// scrambled".
constexpr char kBadScrambleFlag[] = "Scramble flag {} is neither 0 nor 1: the records read as {}";
constexpr char kReadScrambled[] = "scrambled";
constexpr char kReadPlain[] = "not scrambled";

// ---- Passwords
constexpr char kIncorrectPassword[] = "Incorrect password";
constexpr char kOpenForUpdating[] = "Open the file for Updating";
constexpr char kUpdatePasswordCaption[] = "File Update Password";
// The gap stands before the word Password, so it takes a bare word such as kOld, without
// "Password" after it.
constexpr char kWrongPassword[] =
    "The {} Password you have entered is Incorrect.\n\nCheck your Password and try again.";
constexpr char kFileEdit[] = "File Edit";
constexpr char kFileLock[] = "File Lock";
constexpr char kOld[] = "Old";
constexpr char kWrongPasswordCaption[] = "Kavrel for Windows";
constexpr char kReadingOnly[] = "File opened for READING ONLY";
// AcceptSecurity shows this, by way of kRows, when the box is checked but no password has been
// set.
constexpr char kMustSetLockPassword[] = "You must set a File Lock Password.";
constexpr char kMustSetEditPassword[] = "You must set a File Edit Password.";
constexpr char kPasswordsDiffer[] = "Retyped Password and New Password do not match. Try again.";
// The template in security_dialog.cpp spells the same title out itself, so a new wording belongs
// in both places.
constexpr char kSetPasswordCaption[] = "Set Password";

// ---- Sharing
constexpr char kCannotLockHeader[] = "Could not LOCK file header";
constexpr char kDeadlock[] = "Deadlock on Kavrel file";
constexpr char kLockNotHeld[] = "Failed to LOCK Document - potential file corruption!";
constexpr char kLockedByOther[] = "Document locked by another station.";
constexpr char kNeedsExclusiveAccess[] = "This operation requires Exclusive file access.";
// This also says that the file is open, so it fits only after the exclusive opening has succeeded.
constexpr char kCannotShare[] = "Cannot re-open file for Multiuser access.\nFile opened for exculsive access.";

}  // namespace strings
