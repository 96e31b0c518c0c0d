/*
 * Holds the texts that a rebuild shows in its boxes and dialogs or writes to the log; the {}
 * fields are filled in order, so a reworded text has to keep their number and order.
 */
#pragma once

namespace strings {

// ---- The log
constexpr char kInvalidLink[] = "Invalid link";
constexpr char kCorruptedLink[] = "Corrupted link";
constexpr char kInvalidFormat[] = "Invalid format";
constexpr char kFoundByLinksBack[] = "{} records found by the links back";
constexpr char kInvalidBitmap[] = "Invalid bitmap";
constexpr char kInvalidObject[] = "Invalid OLE object";
constexpr char kInTemplate[] = "Template -- ";
constexpr char kInDocument[] = "Document number {} -- ";
constexpr char kDamageLine[] = "{}{} -- {}";

// ---- Failures
constexpr char kRebuiltFileTooLarge[] =
    "The new {} would be larger than the largest size that a Kavrel file can have (2 GB), so nothing was changed.\n\n"
    "Move some of the documents to another file, and try again.";
constexpr char kNoWorkFile[] = "Could not create work file. Operation Canceled.";
// Also follows a pack that failed, after the box that gave the reason, since both ends go through
// ReportCancellation.
constexpr char kPackCanceled[] = "Pack Canceled";
constexpr char kRecoveryCanceled[] = "File Recovery Canceled";
constexpr char kConversionCanceled[] = "File Conversion Canceled";
constexpr char kExportTooLarge[] = "{} would be larger than the largest size that a Kavrel file can have (2 GB).";
constexpr char kRebuildReadOnly[] = "A file that is open for reading only cannot be rebuilt.";
// Filled with the command's name, the documents found and the header's count. With 100 counted, 50
// found pass without this question and 49 bring it up.
constexpr char kFoundFewer[] =
    "{} found only {} of the {} documents that this file should hold. The others could not be reached in it.\n\n"
    "Choose OK to go on, and keep the file as it is now as a backup, or Cancel to leave it as it is.";
constexpr char kPackName[] = "Pack";
constexpr char kRecoverName[] = "Recover";

// ---- The dialogs
constexpr char kRecoverCaption[] = "Recover File";
constexpr char kCloseButton[] = "Close";
constexpr char kCreatedBackup[] = "Created Backup {}";
constexpr char kOldBackupRenamed[] = "Old Backup Renamed {}";
// A pack that met no damage shows this when fSaveBak is off; with it on, the renamed text takes
// the same line.
constexpr char kOldBackupDeleted[] = "Old Backup Deleted.";
constexpr char kFileWasCorrupted[] = "File was corrupted - see {}";

}  // namespace strings
