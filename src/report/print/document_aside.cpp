#include "report/print/document_aside.h"

#include <utility>

#include "store/file/records.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

DocumentAside::DocumentAside() : shown_(doc) {
    const DocumentWindowState empty;
    doc.lines = empty.lines;
    doc.pictures = empty.pictures;
    doc.objects = empty.objects;
    doc.links = empty.links;
    doc.fReportDesign = doc.fEntryFormEdit = doc.fEntryFormShown = doc.fDocChanged = false;
    doc.wLastLine = 0;
    AppendLine();
    ResetDocumentView();
}

// What was learnt about the file meanwhile is kept; only the position goes back.
DocumentAside::~DocumentAside() {
    doc.lCurRecAddr = shown_.lCurRecAddr;
    doc.lDocStartAddr = shown_.lDocStartAddr;
    doc.fLockedByOther = shown_.fLockedByOther;
    static_cast<DocumentFileState&>(shown_) = doc;
    doc = std::move(shown_);
}

void RefetchShownDocument() {
    if (doc.lCurRecAddr <= kAnchorAddress) return;
    const FileAddress start = doc.lDocStartAddr;
    FetchRecordDirect();
    doc.lDocStartAddr = start;
}
