/*
 * Gathers imported text as lines of the document in the window and stores that document when the
 * reader ends it, when the line limit is reached or when the file ends. Each file goes from
 * BeginFile through its text to EndFile, and Finish follows the last one. An import that appends
 * starts on the user's own document and turns to new documents as soon as BeginDocument runs.
 * LineBuilder assembles the lines and asks for the next through WhereIsNextLine and OpenNextLine;
 * a refused store sets stopped_, which ends the whole import.
 */
#include "transfer/import/document_import.h"

#include "shell/frame_timers.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"
#include "store/lines/store_document.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/plain_import.h"
#include "transfer/transfer_state.h"

namespace {

bool HasText() {
    for (int index = 0; index <= doc.wLastLine; ++index)
        if (GetLineLength(index) > 0) return true;
    return false;
}

bool TrimTrailingEmptyLines() {
    if (doc.wLastLine == 0 || GetLineLength(doc.wLastLine) > 0) return false;
    DeleteLine(doc.wLastLine);
    --doc.wLastLine;
    return true;
}

}  // namespace

DocumentImport::DocumentImport() : appending_(ImportsIntoCurrentDocument()) {
    RefreshHeaderTail();
    if (!appending_) delimiter_ = ReadDocumentDelimiter();
    fDiskFull = false;
}

bool DocumentImport::BeginFile(uint64_t size) {
    progress_.BeginFile(size);
    fileAddedText_ = false;
    if (appending_ && !BeginAppending()) {
        stopped_ = true;
        return false;
    }
    // Tested anew, because BeginAppending clears appending_ when the current document has no line
    // to spare. The insert position is looked up for the first file only; later documents follow
    // on.
    if (!appending_) {
        if (!placed_) GoToInsertPosition();
        BeginDocument();
    }
    placed_ = true;

    WorkingLine line{.format = NewLineFormat()};
    // Starts from the format of a new line, so that attributes, layout or a link left open by the
    // previous file do not run on into this one.
    attributes_ = line.format;
    layout_ = LayoutOf(line);
    layoutHeld_ = false;
    EndLink();
    StartLine(doc.wLastLine, std::move(line));
    return true;
}

bool DocumentImport::BeginAppending() {
    if (doc.fSharedOpen && !doc.fDocLockHeld && !doc.fEntryFormShown) {
        LockDocumentForEdit();
        if (!doc.fDocLockHeld) return false;
    }
    // Three cases: a document at its limit is left alone and a new one begun, one with text gets a
    // fresh line after its last, and one without text is written into where it is.
    if (WhereIsNextLine() == NextLine::kInNewDocument) {
        appending_ = false;
    } else if (HasText()) {
        ++doc.wLastLine;
        AppendLine();
    }
    return true;
}

void DocumentImport::GoToInsertPosition() {
    ReleaseDocumentLock();
    if (doc.header.importPosition & header::kImportAfterTagged && doc.header.taggedDocument != 0) GoToTaggedDocument();
}

void DocumentImport::BeginDocument() {
    const uint8_t position = doc.header.importPosition;
    const bool besideCurrent = position & (header::kImportIntoCurrent | header::kImportAfterCurrent) ||
                               (position & header::kImportAfterTagged && doc.header.taggedDocument != 0);
    if (!besideCurrent) doc.lCurRecAddr = 0;  // which stands for the end of the file
    // The user's own choice of where new documents go must be back before the header is next written.
    const ScopedValue addPosition(doc.header.addPosition, besideCurrent ? header::kAddAfterCurrent : header::kAddAtEnd);
    ResetDocument();
    appending_ = false;
    // The slot belongs to the tables of the document just left. A link still open gets a new one
    // at its next character.
    ForgetLinkSlot();
}

void DocumentImport::StoreLines() {
    // A document without text is neither stored nor counted, so delimiters in a row leave no blank
    // documents.
    if (stopped_ || !HasText()) return;
    SetLineWrapFlag(doc.wLastLine, false);
    doc.fDocChanged = true;
    if (!SaveCurrentDocument()) {
        // fUserCancel is set as well, so that the progress dialog treats the refusal as a cancel.
        stopped_ = fUserCancel = true;
        return;
    }
    fileAddedText_ = true;
    Unheld().EndDocument();
    Unheld().Stored();
    // Text appended to the user's document makes no new document and is not counted.
    if (appending_) return;
    ++lDocsAdded;
    if (fMultiUser) {
        ReleaseDocumentLock();
        StopChangeTimers();
        ClearChangeNotice();
    }
}

void DocumentImport::StoreImportedDocument() {
    CommitLine();
    // Takes off one line at most, such as the one opened by the line feed before the delimiter;
    // further blank lines are kept, unlike at the end of a file.
    TrimTrailingEmptyLines();
    StoreLines();
    BeginDocument();
    layoutHeld_ = false;
    StartLine(0, NewParagraphLine());
}

DocumentImport::NextLine DocumentImport::WhereIsNextLine() const {
    return doc.wLastLine + 1 < delimiter_.lineLimit ? NextLine::kHere : NextLine::kInNewDocument;
}

int DocumentImport::OpenNextLine() {
    if (WhereIsNextLine() == NextLine::kHere) {
        ++doc.wLastLine;
        AppendLine();
    } else {
        StoreLines();
        BeginDocument();
    }
    return doc.wLastLine;
}

bool DocumentImport::AddFileText(std::string_view text, uint64_t end) {
    // Three characters that end at position 100 are reported at 97, 98 and 99, and once more at
    // 100 when none is left, so a cancel is still noticed after the last one.
    for (; ReportProgress(end - text.size()); text.remove_prefix(1)) {
        if (text.empty()) return true;
        Unheld().Reach(end - text.size() + 1);
        if (text.front() == '\n') EndParagraph();
        else AddCharacter(text.front());
    }
    return false;
}

void DocumentImport::DropOpenDocument() {
    if (!appending_ || doc.fEntryFormShown) return BeginDocument();
    // The current document again as it is stored, without what this file had added to it.
    GoToDocumentAddress(doc.lDocStartAddr);
    LoadDocumentIntoView();
}

bool DocumentImport::EndFile() {
    if (progress_.IsFileCut()) {
        Unheld().DropDocument();
        DropOpenDocument();
    } else {
        CommitLine();
        while (TrimTrailingEmptyLines()) {
        }
        StoreLines();
    }
    progress_.EndFile();
    return !stopped_ && !progress_.IsAllCancelled();
}

bool DocumentImport::Finish() {
    // When no file got as far as being placed, the view was never moved and needs no restoring.
    if (placed_) {
        ReleaseDocumentLock();
        view_.Restore();
    }
    Unheld().ReportImport();
    return !stopped_ && !fUserCancel;
}
