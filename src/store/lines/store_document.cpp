#include "store/lines/store_document.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/scoped.h"
#include "editor/links/bookmarks.h"
#include "platform/unwind.h"
#include "report/output/report_run.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_reset.h"
#include "store/lines/file_fonts.h"
#include "store/lines/line_codec.h"
#include "store/lines/line_store.h"
#include "store/lines/navigation.h"
#include "store/lines/stored_items.h"
#include "store/lines/strings.h"
#include "transfer/transfer_state.h"

namespace {

// The text of the document that keeps a file from being empty.
constexpr std::string_view kPlaceholderText = " ";

bool Refuse(std::string_view reason) {
    ShowMessage(reason, MB_ICONEXCLAMATION);
    return false;
}

// Generous, for the check that has to be made before the lines can be encoded.
uint64_t EstimateRecordBytes() {
    constexpr size_t kPerLine = 8, kPerRun = 8;
    uint64_t bytes = kMaxRecordSize;
    for (int index = 0; index <= doc.wLastLine; ++index) {
        const LineView line = ViewLine(index);
        bytes +=
            kPerLine + line.text.size() + line.bookmark.size() + line.tabs.size_bytes() + kPerRun * line.runs.size();
    }
    return bytes;
}

template <class Table, class Write>
bool WriteAll(Table& table, Write write) {
    return std::ranges::all_of(table, [&](auto& entry) { return write(entry.second); });
}

// Encoding writes too: the items, and in a shared file the fonts. So it needs its own check for room.
bool StoreItems() {
    const uint64_t bytes = UnstoredItemBytes();
    if (bytes == 0 && !doc.fSharedOpen) return true;
    if (!std::ranges::all_of(*doc.pictures, [](const auto& entry) { return CanStorePicture(entry.second); }))
        return Refuse(strings::kPictureTooLarge);
    fDiskFull = !CheckDiskSpace(bytes + EstimateRecordBytes());
    return !fDiskFull && WriteAll(*doc.pictures, WriteBitmapRecord) && WriteAll(*doc.objects, WriteOleObject) &&
           WriteAll(*doc.links, WriteStoredObject);
}

template <class Table>
AddressTable Addresses(Table& table) {
    AddressTable addresses;
    for (const auto& [slot, item] : table) {
        addresses.resize(slot + 1);
        addresses[slot] = item.address;
    }
    return addresses;
}

// `fontRefused` is set when a font could not be entered in the file's table, and the lines are then not to be stored.
LineEncoder MakeLineEncoder(bool& fontRefused) {
    DocumentSettings settings{doc.rgbDocMargins,    doc.fLandscape,           doc.hHeaderTextDoc,
                              doc.hFooterTextDoc,   Addresses(*doc.pictures), Addresses(*doc.objects),
                              Addresses(*doc.links)};
    return LineEncoder(ResetAttributeState(), std::move(settings), [&fontRefused](int installed) {
        const std::optional<int> index = AddFileFont(installed);
        fontRefused = fontRefused || !index;
        return index.value_or(0);
    });
}

// The number of the document that a new one is added behind, where that is known: at the top the anchor's 0, after the
// current one its number. An import chooses its place itself.
uint32_t NumberInFrontOfNew() {
    if (hDlgTransfer) return kUnknownDocumentNumber;
    switch (doc.header.addPosition) {
        case header::kAddAfterCurrent: return doc.lDocNumber;
        case header::kAddAtTop: return 0;
        default: return kUnknownDocumentNumber;
    }
}

bool AddDocument(std::span<const RecordLine> lines) {
    // Another station must not take the placeholder between our look and our write.
    FileUpdate update;
    if (!update) return false;

    if (doc.lCurRecAddr == 0) doc.lCurRecAddr = doc.header.chainTail;
    const bool placeholder = GoToPlaceholder();
    const FileAddress inFront = doc.lCurRecAddr;
    const uint32_t number = NumberInFrontOfNew();
    if (!StoreDocumentRecords(lines, Chain::kDocuments, placeholder ? StoreMode::kRewrite : StoreMode::kAdd))
        return false;
    // One that ends the chain is the last, with none behind it, wherever another station has added meanwhile.
    if (placeholder || doc.lCurRecAddr == doc.header.chainTail) {
        doc.lDocNumber = doc.header.liveDocuments;
    } else {
        RenumberTaggedDocument(inFront, number, 1, Side::kInFront);
        doc.lDocNumber = CountOn(number, 1, doc.header.liveDocuments);
    }
    update.Commit();
    return true;
}

bool StoreLines(std::span<const RecordLine> lines) {
    if (doc.fEntryFormEdit) {
        doc.lDocStartAddr = doc.header.entryFormChain;
        return StoreDocumentRecords(lines, Chain::kEntryForms,
                                    doc.lDocStartAddr ? StoreMode::kRewrite : StoreMode::kAdd);
    }
    if (doc.fEntryFormShown || doc.lDocStartAddr <= kAnchorAddress) return AddDocument(lines);
    return StoreDocumentRecords(lines, Chain::kDocuments, StoreMode::kRewrite);
}

bool StoreCurrentDocument() {
    const std::optional<std::vector<RecordLine>> lines = EncodeDocumentLines();
    if (!lines || !StoreLines(*lines)) return false;
    doc.fEntryFormShown = false;
    RegisterDocumentBookmarks();
    if (!fLongOperation) ReopenAfterSync();  // an import syncs once, at its end
    return true;
}

}  // namespace

bool GoToPlaceholder() {
    if (doc.header.liveDocuments != 1) return false;
    const FileAddress current = doc.lCurRecAddr, start = doc.lDocStartAddr;
    if (GoToFirstDocument() && doc.curRecord.IsLast() && doc.curRecord.text == kPlaceholderText) return true;
    doc.lCurRecAddr = current;
    doc.lDocStartAddr = start;
    return false;
}

std::optional<std::vector<RecordLine>> EncodeDocumentLines() {
    if (!StoreItems()) return {};

    bool fontRefused = false;
    LineEncoder encoder = MakeLineEncoder(fontRefused);
    std::vector<RecordLine> lines;
    lines.reserve(doc.wLastLine + 1);
    for (int index = 0; index <= std::max(doc.wLastLine, 0); ++index) {
        WorkingLine line = ViewLine(index).Copy();
        if (!doc.lines->Has(index)) line.format = NewLineFormat();
        NormalizeRuns(line);
        line.format.flags &= ~kFormatsStored;
        if (index == 0) line.format.flags |= kFormatsStored;
        lines.push_back(encoder.Encode(line));
        if (fontRefused) return {};
    }
    if (doc.fReportDesign) {
        bParaLeft = ViewLine(0).format.leftIndent;
        bParaRight = ViewLine(0).format.rightIndent;
    }
    return lines;
}

bool SurviveFailedWrite(const std::function<bool()>& store) {
    try {
        return store();
    } catch (const Unwind& unwind) {
        // A failed write has been reported and undone. Abandoning the document would lose the only copy of the changes.
        if (unwind.code != Unwind::kAbandonDocument || !doc.hDocFile || fMemoryError) throw;
        fDriveRetry = true;
        return false;
    }
}

bool SaveCurrentDocument() {
    fDiskFull = false;
    if (!doc.fDocChanged && (!doc.fUntitledFile || doc.fReadOnly)) return true;
    if (doc.fReadOnly) return Refuse(strings::kSaveToReadOnlyFile);
    if (doc.fDocumentCut && !doc.fEntryFormShown) return Refuse(strings::kDocumentTooLong);
    std::optional<BusyScope> busy;
    if (!fLongOperation) busy.emplace();

    if (!SurviveFailedWrite(StoreCurrentDocument)) return false;
    doc.fDocChanged = false;
    RestoreReadOnly(ReadOnlyLift::kNewDocument);
    return true;
}

bool SaveDocumentToOtherFile(const Path& path, DocumentFileState& output) {
    DocumentFileState& file = doc;
    ScopedValue<DocumentFileState> source(file, output);
    if (!doc.hDocFile && !CreateDocumentFile(path))
        return Refuse(fmt::format(strings::kCannotCreateOutput, PathText(path)));
    OnExit keepOutput([&] { output = file; });

    // The window's own marks speak of the source file.
    ScopedValue changed(doc.fDocChanged, true), isNew(doc.fEntryFormShown, true), form(doc.fEntryFormEdit, false);
    ScopedValue number(doc.lDocNumber, doc.lDocNumber);
    ResetDocumentKeepRecord();
    MarkItemsNew();
    --doc.wLastLine;
    const bool saved = SaveCurrentDocument();
    FreeAllLines();
    doc.wLastLine = 0;
    return saved;
}
