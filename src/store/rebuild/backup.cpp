/*
 * Puts the current file under a backup name before a rebuild, and can undo that. MakeBackup first
 * clears the name of an older backup, and DiscardBackup needs the keptAside path that it filled
 * in. The names derive from doc.szDocPath.
 */
#include "store/rebuild/backup.h"

#include <fmt/format.h>

#include <tuple>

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
    // With ".bak", a file that is itself documents.bak gets documents.bak.bak, since replacing the
    // extension would give its own name.
    if (HasExtension(path, extension)) path += extension;
    else path.replace_extension(extension);
    while (IsSameFile(path, doc.szDocPath)) path += extension;
    return path;
}

Path FreeNumberedName(const Path& backup) {
    for (int number = 1;; ++number) {
        // Begins from `backup` each time, so that the numbers do not pile up in the name.
        Path path = backup;
        path.replace_extension(fmt::format(".{}{}", number, backup.extension().string()));
        if (!FileExists(path)) return path;
    }
}

bool DisposeOfOlderBackup(const Path& backup, bool damaged, Path& keptAside) {
    if (!FileExists(backup)) return true;
    if (!damaged) return fSaveBak ? RenameFile(backup, MakeOlderBackupName()) : RemoveFile(backup);
    const Path aside = FreeNumberedName(backup);
    if (!RenameFile(backup, aside)) return false;
    // Set only after the rename, so that it names a file only if one was moved.
    keptAside = aside;
    return true;
}

}  // namespace

Path MakeBackupName(bool damaged) { return NameBeside(damaged ? ".crp" : ".bak"); }

Path MakeOlderBackupName() { return NameBeside(".sav"); }

bool MakeBackup(const Path& backup, bool damaged, Path& keptAside) {
    if (!DisposeOfOlderBackup(backup, damaged, keptAside)) return ReportWriteFailure(backup, LastFileError());
    // Not every disk has hard links.
    return LinkFile(doc.szDocPath, backup) || CopyDocumentFile(backup, true);
}

void DiscardBackup(const Path& backup, const Path& keptAside) {
    // No name of an open file can be removed.
    doc.hDocFile.Close();
    // Goes first, because the backup kept aside takes this name.
    RemoveFile(backup);
    if (!keptAside.empty()) std::ignore = RenameFile(keptAside, backup);  // else it stays whole where it is
    if (!OpenFileRaw()) RaiseReadError();
}

}  // namespace rebuild
