#include "transfer/transfer_state.h"

#include "platform/controls.h"

bool PumpTransferMessages() {
    if (IsPumpDue()) PumpMessages(hDlgTransfer);
    return fUserCancel;
}

void ShowTransferCount(int64_t count) {
    SetInt(hDlgTransfer, kTransferCountControl, count);
    PumpTransferMessages();
}
