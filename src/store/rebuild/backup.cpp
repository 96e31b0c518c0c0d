#include "store/rebuild/backup.h"

#include "platform/file.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/lines/document_state.h"

namespace rebuild {
namespace {

Path NameBeside(std::string_view extension) {
    Path path = doc.szDocPath;
    if (HasExtension(path, extension)) path += extension;
    else path.replace_extension(extension);
    while (IsSameFile(path, doc.szDocPath)) path += extension;
    return path;
}

bool DisposeOfOlderBackup(const Path& backup, bool damaged) {
    if (!FileExists(backup)) return true;
    return fSaveBak && !damaged ? RenameFile(backup, MakeOlderBackupName()) : RemoveFile(backup);
}

}  // namespace

Path MakeBackupName(bool damaged) { return NameBeside(damaged ? ".crp" : ".bak"); }

Path MakeOlderBackupName() { return NameBeside(".sav"); }

bool MakeBackup(const Path& backup, bool damaged) {
    if (!DisposeOfOlderBackup(backup, damaged)) return ReportWriteFailure(backup, LastFileError());
    // Not every disk has hard links.
    return LinkFile(doc.szDocPath, backup) || CopyDocumentFile(backup, true);
}

void DiscardBackup(const Path& backup) {
    // No name of an open file can be removed.
    doc.hDocFile.Close();
    RemoveFile(backup);
    if (!OpenFileRaw()) RaiseReadError();
}

}  // namespace rebuild
