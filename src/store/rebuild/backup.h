#pragma once

#include "platform/file.h"

// The old file that a rebuild leaves beside the new one.
namespace rebuild {

// Where the current file is kept: ".crp" for a damaged one, else ".bak". Never the file itself.
Path MakeBackupName(bool damaged);

// Where the "Save BAK" setting keeps the backup before that.
Path MakeOlderBackupName();

// Gives the current file the backup's name as well, so that its own name is never without a file. An older backup is
// renamed or deleted. A failure is reported.
bool MakeBackup(const Path& backup, bool damaged);

// Takes that back, when the file was not replaced after all.
void DiscardBackup(const Path& backup);

}  // namespace rebuild
