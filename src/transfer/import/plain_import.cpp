/*
 * Stores lines of plain text as documents, either new ones or as an addition to the current one.
 * BeginFile settles the place once, AddLine fits text into lines_, and the end of a document, a
 * row or a file passes these on through TakeLines. New documents gather in batch_, which is stored
 * when it is large enough and at the end of each file. After a failure stopped_ stays set and
 * nothing more is stored. Finish gives back the lock and restores the view.
 */
#include "transfer/import/plain_import.h"

#include <algorithm>

#include "base/text.h"
#include "editor/view/font_cache.h"
#include "editor/view/line_layout.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/line_store.h"
#include "store/lines/record_packer.h"
#include "store/lines/record_text.h"
#include "store/lines/store_document.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/form_fields.h"
#include "transfer/transfer_state.h"

namespace {

constexpr size_t kBatchSize = 256 * 1024;
constexpr int kMaxTabColumns = 31;

// For text in the file's default font, between the margins of new text.
LineFit MakeLineFit(const PlainImport::Options& options) {
    const NewTextFormat& format = doc.newTextFormat;
    LineFit fit{.widths = FindCachedFont({format.font, format.size, format.bold, format.italic}).Metrics().widths,
                .breakWideWords = options.breakWideWords};
    if (options.wrap) fit.wrapWidth = GetAvailableWidth(WorkingLine{.format = NewLineFormat()}, false);
    // A width outside 1 to 31 leaves the default of LineFit in force.
    if (doc.header.tabWidth > 0 && doc.header.tabWidth <= kMaxTabColumns) fit.tabColumns = doc.header.tabWidth;
    return fit;
}

// A document of nothing but blanks, control characters and empty lines has no text and is not
// stored.
bool HasText(const RecordLine& line) {
    return std::ranges::any_of(line.text, [](char c) { return c > ' '; });
}

// Lines without attributes always fit a record.
template <class Take>
bool ForEachRecord(std::span<const RecordLine> lines, Take take) {
    for (bool first = true; !lines.empty(); first = false) {
        const RecordBuilder record = PackRecord(lines, kMaxRecordBody).value();
        lines = lines.subspan(record.lineCount);
        // A document that fits one record gets both flags. The first false from `take` ends the
        // walk.
        if (!take(record.text, (first ? kRecordFirst : 0) | (lines.empty() ? kRecordLast : 0))) return false;
    }
    return true;
}

}  // namespace

bool ImportsIntoCurrentDocument() {
    // What others stored is not for a station that holds the file read-only to add to: it adds new documents.
    return doc.header.importPosition & header::kImportIntoCurrent && !IsHeldReadOnly(doc);
}

PlainImport::PlainImport(const Options& options) : options_(options), fit_(MakeLineFit(options)) { fDiskFull = false; }

bool PlainImport::BeginFile(uint64_t size) {
    progress_.BeginFile(size);
    fileAddedText_ = false;
    // Only until it succeeds: later files carry on where the earlier ones left off.
    if (!placed_ && !Place()) stopped_ = true;
    return !stopped_;
}

bool PlainImport::Place() {
    RefreshHeaderTail();
    const uint8_t position = doc.header.importPosition;
    // While the entry form is up there is no current document, which also rules out appending
    // below.
    const FileAddress current = doc.fEntryFormShown || doc.fEntryFormEdit ? 0 : doc.lDocStartAddr;
    if (position & header::kImportAfterTagged && doc.header.taggedDocument != 0) CheckTaggedDocument();
    if (position & header::kImportAfterTagged) behind_ = doc.header.taggedDocument;
    else if (position & (header::kImportIntoCurrent | header::kImportAfterCurrent)) behind_ = current;

    appending_ = options_.mayAppend && ImportsIntoCurrentDocument() && current != 0 && !IsDocumentDeleted();
    // The lines already there count towards the limit of the document.
    if (appending_) linesBefore_ = doc.wLastLine + 1;
    else ReleaseDocumentLock();
    // Without the lock on the document to append to, nothing is placed and BeginFile stops the
    // import.
    placed_ = !appending_ || LockCurrentDocument();
    return placed_;
}

void PlainImport::AddLine(std::string_view text) {
    std::string expanded;
    // `expanded` is declared outside, since `text` goes on viewing it through the loop.
    if (Contains(text, '\t')) text = expanded = fit_.ExpandTabs(text);
    // The body runs once even for empty text, so that an empty line is kept. Without wrapping, 600
    // characters without a blank become lines of 254, 254 and 92.
    do {
        const size_t length = fit_.FirstLineLength(text);
        PutLine(text.substr(0, length));
        text.remove_prefix(length);
    } while (!text.empty() && !stopped_);
}

bool PlainImport::IsDocumentFull() const { return linesBefore_ + std::ssize(lines_) >= options_.lineLimit; }

void PlainImport::EndFullDocument() {
    if (!lines_.empty()) lines_.emplace_back();  // the last line end belongs to the document that is full
    // Must come before the next two lines, as TakeLines still needs to know where these lines go.
    // What follows then starts a new document, even when the import began by appending.
    TakeLines();
    appending_ = false;
    linesBefore_ = 0;
}

void PlainImport::PutLine(std::string_view text) {
    // Tested before a line is added and not after, so that text which just reaches the limit
    // leaves no empty document behind it.
    if (IsDocumentFull()) EndFullDocument();
    std::string& line = lines_.emplace_back().text;
    line.reserve(text.size());
    AppendLineText(line, text);
}

void PlainImport::EndDocument() {
    // When appending, the documents of the file run together into the current one, and their lines
    // wait here for the end of the row or file, or for the limit.
    if (!appending_) TakeLines();
}

// Unlike EndDocument, it also ends the appending: the first row goes into the current document,
// and the later ones become new documents.
void PlainImport::EndRow() {
    TakeLines();
    appending_ = false;
    linesBefore_ = 0;
}

void PlainImport::TakeLines() {
    // Clears the lines on every way out, also when they are not stored.
    const OnExit clear([&] { lines_.clear(); });
    if (stopped_ || std::ranges::none_of(lines_, HasText)) return;
    if (appending_) linesBefore_ += std::ssize(lines_);
    unheld_.EndDocument();
    // Only the first document with text gets this try. True means that it is dealt with, be it
    // stored or failed; false lets it go on as an ordinary document.
    if (std::exchange(mayReplace_, false) && ReplacePlaceholder()) return;
    if (appending_) {
        unheld_.EndDocument();
        if (AppendToCurrent()) fileAddedText_ = true;
        else Stop();
        if (!stopped_) unheld_.Stored();
        return;
    }
    ForEachRecord(lines_, [&](std::string_view text, uint8_t flags) {
        batch_.Add(text, flags);
        return true;
    });
    if (batch_.Size() >= kBatchSize) StoreBatch();
}

// False when the file has real documents.
bool PlainImport::ReplacePlaceholder() {
    FileUpdate update;  // another station must not take it between our look and our write
    // False is returned only when the update was obtained and there is no placeholder. Without an
    // update the import stops below.
    if (update && !GoToPlaceholder()) return false;
    if (update && StoreDocumentRecords(lines_, Chain::kDocuments, StoreMode::kRewrite)) {
        update.Commit();
        ++lDocsAdded;
        fileAddedText_ = true;
        unheld_.Stored();
    } else {
        Stop();
    }
    return true;
}

bool PlainImport::AppendToCurrent() {
    uint64_t size = 0;
    // Reckoned as if each line had a record of its own.
    for (const RecordLine& line : lines_) size += line.text.size() + kMinRecordSize;
    fDiskFull = !CheckDiskSpace(size);
    if (fDiskFull) return false;

    FileUpdate update;
    if (!update) return false;
    GoToDocumentAddress(behind_);
    SeekDocumentEnd();
    // On a failure the function returns before Commit.
    if (!ForEachRecord(lines_, [](std::string_view text, uint8_t) { return AppendRecord(text, {}); })) return false;
    PostChangeNotice();
    update.Commit();
    return true;
}

void PlainImport::StoreBatch() {
    if (stopped_ || batch_.Size() == 0) return;
    fDiskFull = !CheckDiskSpace(batch_.Size());
    const int documents = batch_.DocumentCount();
    if (fDiskFull || !batch_.Store(behind_)) {
        // The characters noted for a batch that was not stored must not be reported.
        unheld_.DropPending();
        return Stop();
    }
    unheld_.Stored();
    lDocsAdded += documents;
    fileAddedText_ = fileAddedText_ || documents > 0;
    // Moves on to the record last stored, so that the next batch follows this one and the
    // documents keep their order.
    if (behind_ != 0) behind_ = doc.lCurRecAddr;
}

void PlainImport::Stop() { stopped_ = fUserCancel = true; }

bool PlainImport::EndFile() {
    // The user stopped inside a document, which is left out rather than stored cut short. One that has all the lines
    // that it may have is whole, and is stored as the next line would have found it.
    if (progress_.IsFileCut()) {
        if (IsDocumentFull()) EndFullDocument();
        // With no lines left TakeLines does nothing, but StoreBatch still stores the documents
        // that were complete before.
        lines_.clear();
        unheld_.DropDocument();
    }
    // Comes before StoreBatch, because it may add the last document to the batch.
    TakeLines();
    StoreBatch();
    progress_.EndFile();
    return !stopped_ && !progress_.IsAllCancelled();
}

void PlainImport::OfferEntryForm(const std::vector<std::string>& names) {
    RefreshHeaderTail();
    // A form that the file already has is left alone, which is why the header is read afresh
    // first.
    if (!stopped_ && doc.header.entryFormChain == 0 && !StoreFormFields(names)) Stop();
}

bool PlainImport::Finish() {
    // If placing failed there is no lock to give back.
    if (placed_) {
        ReleaseDocumentLock();
        view_.Restore();
    }
    unheld_.ReportImport();
    return !stopped_ && !fUserCancel;
}
