#include <utility>

#include "editor/window/entry_form.h"
#include "editor/window/gates.h"
#include "shell/commands.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/routing/handlers.h"
#include "store/file/chain_check.h"
#include "store/file/file_errors.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"
#include "store/rebuild/pack.h"
#include "transfer/import/import_file.h"

namespace handlers {

void Save() {
    if (doc.fReportDesign) {
        SendCommand(hwndFrame, cmd::kCloseReport);
    } else if (doc.fEntryFormEdit) {
        ToggleEntryFormEditing();
    } else {
        SaveDocumentCommand(hwndFrame);
    }
}

void Import() {
    if (doc.fDocChanged && !IsDocumentEmpty()) {
        if (!ConfirmSaveChanges()) return;
        if (doc.fEntryFormShown) ShowPreviousDocument();
    }
    ImportFile();
}

// A refusal leaves the file as it was and open, and the user told: damage found in it is not asked about again until
// the header changes, so that walks stop at it with a word instead of asking, being refused and showing the same
// document again.
void Pack() {
    if (ReopenExclusive()) return PackFile();
    NoteDamageTold();
    if (std::exchange(fPackPending, false)) ShowUnpackedFile();
}

}  // namespace handlers
