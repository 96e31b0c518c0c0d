/*
 * Turns the current document into one without records, so that storing it adds a new one.
 * ResetDocument also empties the lines, page texts and undelete text, and picks the record behind
 * which the document goes. ResetDocumentKeepRecord keeps those contents and goes straight to the
 * file's last record.
 */
#include "store/lines/document_reset.h"

#include "editor/view/view.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame_timers.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/records.h"
#include "store/lines/line_codec.h"
#include "store/lines/line_store.h"
#include "transfer/transfer_state.h"

namespace {

// Makes the record current behind which a new document goes. An import has chosen that itself.
void PositionForNewDocument() {
    if (!doc.hDocFile) return;
    if (!hDlgTransfer || doc.lCurRecAddr == 0) {
        RefreshHeaderTail();
        const FileHeader& file = doc.header;
        // With neither setting, the new document goes behind the current one. It goes to the end
        // if there is no current record or at most one live document.
        if (file.addPosition & header::kAddAtTop) doc.lCurRecAddr = kAnchorAddress;
        else if (file.addPosition & header::kAddAtEnd || file.liveDocuments <= 1 || doc.lCurRecAddr == 0)
            doc.lCurRecAddr = file.chainTail;
    }
    FetchRecordDirect();
    if (!doc.fSharedOpen) SeekDocumentEnd();
}

}  // namespace

void ResetDocument() {
    doc.fEntryFormShown = true;
    doc.shownBeforeNew = {};
    doc.fDocumentCut = false;
    if (!hDlgTransfer) UpdateCommandStates();
    PositionForNewDocument();
    doc.lDocStartAddr = 0;

    FreeAllLines();
    doc.wLastLine = 0;
    AppendLine();
    doc.hHeaderTextDoc.clear();
    doc.hFooterTextDoc.clear();
    doc.rgbDocMargins = {};
    doc.fLandscape = false;
    doc.undelete = {};
    ResetDocumentView();

    SetCommandEnabled(cmd::kDeleteDocument, false);
    InvalidateDocumentView();
    if (fMultiUser) {
        doc.fLockedByOther = false;
        // A document not yet stored has no records that another station could change, so there is
        // nothing to poll for.
        StopFrameTimer(kChangePollTimer);
    }
}

void ResetDocumentKeepRecord() {
    doc.fEntryFormShown = true;
    doc.fDocumentCut = false;
    FetchRecordDirect(doc.header.chainTail);
    doc.lDocStartAddr = 0;
    doc.rgbDocMargins = kUnstoredMargins;
    doc.fLandscape = false;
    ResetDocumentView();
}

void ResetDocumentView() {
    // Anchor and end of the selection coincide, which leaves it empty.
    doc.wCaretLine = doc.wSelAnchorLine = doc.wSelEndLine = doc.wTopLine = 0;
    doc.nCaretCol = doc.nSelAnchorCol = doc.nSelEndCol = 0;
    doc.fPictureSelected = doc.fObjectSelected = false;
    ResetHitHighlights();
}

void ResetHitHighlights() { doc.rgHitHighlights.clear(); }
