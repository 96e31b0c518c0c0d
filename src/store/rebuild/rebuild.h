#pragma once

#include "store/file/file_state.h"

#include "base/path.h"

// The engine that writes a fresh copy of the current file: densely packed, without deleted documents and whatever
// nothing refers to, and with all that is damaged left behind. It never writes to the file that it reads, and a copy
// takes its name only once it is complete.
//
// A run shows its progress in hDlgTransfer and lets messages through; setting fUserCancel ends it. A run that fails or
// is cancelled has told the user and has left no file. A read error unwinds.

enum class RebuildMode { kPack, kRecover, kConvert, kExport };

struct RebuildResult {
    bool done = false;
    bool fDamageLogged = false;  // the activity log says what was wrong
    Path szBackupPath;           // the old file; empty after a conversion that met no damage
    Path szOlderBackupPath;      // where the backup of a damaged file that was in the way is kept, if there was one

    explicit operator bool() const { return done; }
};

// Puts the copy in the place of the current file, which is open exclusively, and goes on with it, with no document
// current. Not for kExport.
RebuildResult RunRebuild(RebuildMode mode);

// Whether a rebuild of that kind may replace the file as the station has it open, in `file`. A station that holds the
// file read-only, by the user's choice or for want of the password, rebuilds nothing but its own Pack.
bool MayRebuild(const DocumentFileState& file, RebuildMode mode);

// Writes a document file at `target` with the documents that pRequestText selects, in the order of their delivery, and
// with the current file's settings, entry form and reports. The count goes into kTransferCountControl. False when it
// failed or was cancelled, which has been reported: the target is then as it was before. A request that cannot run
// says why itself; each other failure, and a cancel, shows one box, which says that nothing was exported.
bool ExportToDocumentFile(const Path& target);

// The controls of the Pack dialog that a run keeps up to date.
constexpr int kPackNewSizeControl = 104, kPackMeterControl = 105, kPackCountControl = 108;
