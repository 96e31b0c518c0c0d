/*
 * Copies the current place out of the shared `doc` state at construction and puts it back in
 * Restore, which has to load the document before it sets the caret, selection and scroll position
 * that belong to it.
 */
#include "transfer/saved_view.h"

#include <algorithm>

#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "store/file/chains.h"
#include "store/lines/document_reset.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"

// An address of 0 marks a shown entry form, for which Restore has no stored document to go back
// to.
SavedView::SavedView()
    : document_(doc.fEntryFormShown ? 0 : doc.lDocStartAddr),
      number_(doc.lDocNumber),
      editState_(doc.wEditState),
      caret_(CaretPosition()),
      anchor_(SelectionAnchor()),
      end_(SelectionEnd()),
      topLine_(doc.wTopLine),
      horizontalScroll_(doc.nHScroll) {}

void SavedView::Restore() const {
    doc.fDocChanged = false;
    if (document_ != 0) {
        doc.fEntryFormShown = false;
        GoToDocumentAddress(document_);
        LoadDocumentIntoView();
        doc.lDocNumber = number_;
        doc.wEditState = editState_;
        SetCaret(ClampToDocument(caret_));
        SetSelection(ClampToDocument(anchor_), ClampToDocument(end_));
        doc.wTopLine = std::min(topLine_, doc.wLastLine);
        doc.nHScroll = horizontalScroll_;
    } else if (doc.header.liveDocuments > 0) {
        ShowFirstDocument();
    } else {
        ResetDocument();
    }
    InvalidateDocumentView();
    UpdateCaret();
}
