#pragma once

#include <cstdint>

#include "base/path.h"
#include "platform/file.h"
#include "platform/message.h"

// What the running import or export shares with its progress dialog.

inline Path szTransferPath;  // the file being imported or exported
inline Path szExportPath;    // the export's target
inline Window hDlgTransfer;  // the progress dialog
inline bool fUserCancel;     // set by the dialog's Cancel button and by a failed write; cleared when the dialog opens

// Controls that every progress dialog of its kind has.
constexpr int kTransferCountControl = 103;
constexpr int kExportMeterControl = 104;
constexpr int kImportMeterControl = 105;

// Lets waiting messages through when that is due, and returns whether the user has cancelled. Cheap enough to call for
// every item.
bool PumpTransferMessages();

// Shows the count of documents in the progress dialog, and pumps as above.
void ShowTransferCount(int64_t count);

// Returns once what was written to the file is on the disk, as File::Sync, and lets the progress dialog answer
// meanwhile. The work is done by then: a Cancel that comes meanwhile is too late, and is let go.
[[nodiscard]] bool SyncTransferFile(const File& file);
