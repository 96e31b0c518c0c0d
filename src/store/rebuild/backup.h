#pragma once

#include "platform/file.h"

// The old file that a rebuild leaves beside the new one.
namespace rebuild {

// Where the current file is kept: ".crp" for a damaged one, else ".bak". Never the file itself.
Path MakeBackupName(bool damaged);

// Where the "Save BAK" setting keeps the backup before that.
Path MakeOlderBackupName();

// Gives the current file the backup's name as well, so that its own name is never without a file. An older backup is
// renamed or deleted, except one of a damaged file, which may hold documents that no copy of it has: that one is kept
// under the first free numbered name beside it, "documents.1.crp" and on, which goes into `keptAside`. A failure is
// reported.
bool MakeBackup(const Path& backup, bool damaged, Path& keptAside);

// Takes that back, when the file was not replaced after all, and gives an older backup that was kept aside its name
// again.
void DiscardBackup(const Path& backup, const Path& keptAside);

}  // namespace rebuild
