/*
 * Keeps the progress dialog answering by pumping its messages, both during the work and during the
 * final sync.
 */
#include "transfer/transfer_state.h"

#include "platform/controls.h"

bool PumpTransferMessages() {
    if (IsPumpDue()) PumpMessages(hDlgTransfer);
    return fUserCancel;
}

bool SyncTransferFile(const File& file) {
    // The pump inside Sync can set the flag, so its earlier value is kept and put back.
    const bool cancelled = fUserCancel;
    const bool synced = file.Sync([] { PumpMessages(hDlgTransfer); }, kPumpInterval);
    fUserCancel = cancelled;
    return synced;
}

void ShowTransferCount(int64_t count) {
    SetInt(hDlgTransfer, kTransferCountControl, count);
    PumpTransferMessages();
}
