/*
 * Reads a stored document record by record, decodes its lines and puts them in place of the ones
 * in view. LoadDocumentIntoView drives this through ReplaceDocument, which gathers and decodes all
 * lines before it frees the old ones, then loads the settings and items, and fills the line store
 * last because its lines refer to those items. Damage met on the way doesn't stop the load: it is
 * carried along as flags, raised as a prompt, and an agreed Pack unwinds only at the very end.
 */
#include "store/lines/load_document.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "editor/input/find_replace.h"
#include "editor/links/bookmarks.h"
#include "editor/objects/object_commands.h"
#include "editor/window/document_commands.h"
#include "platform/unwind.h"
#include "report/print/pagination.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/font_table.h"
#include "shell/frame.h"
#include "store/file/chains.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/caret_codes.h"
#include "store/lines/document_reset.h"
#include "store/lines/file_fonts.h"
#include "store/lines/line_store.h"
#include "store/lines/navigation.h"
#include "store/lines/record_text.h"
#include "store/lines/stored_items.h"
#include "store/lines/strings.h"

namespace {

constexpr std::string_view kReportCommandLine = "^.";
constexpr char kCaretMark[] = "^^";

std::optional<int> InstalledFontOf(int index) {
    // The font table is reread only for an index beyond the copy in memory: with three fonts
    // loaded, 0 to 2 are mapped at once and 3 causes a reread. An index still beyond the table
    // gives no font.
    if (index >= std::ssize(doc.fileFonts) && doc.fSharedOpen) {
        RefreshHeaderTail();  // another station may have added it
        LoadFileFontTable();
    }
    if (index >= std::ssize(doc.fileFonts)) return {};
    return MapFileFont(index);
}

bool SplitRecord(const Record& record, std::vector<RecordLine>& lines) {
    if (doc.header.IsOldLayout()) return SplitRecordLines(OemRecordToAnsi(record.text), {}, lines);
    return SplitRecordLines(record.text, record.groups, lines);
}

void KeepReportLayoutOnly(std::vector<RecordLine>& lines) {
    // The name line goes before the search, so one that itself begins with the command mark can't
    // end the layout. Name, A, B, "^.x", C leaves A and B.
    lines.erase(lines.begin());
    const auto startsRequests = [](const RecordLine& line) { return line.text.starts_with(kReportCommandLine); };
    lines.erase(std::ranges::find_if(lines, startsRequests), lines.end());
}

// False when one of them is damaged.
template <class Table, class Read>
bool LoadItems(const AddressTable& addresses, Table& table, Read read) {
    // An address of 0 is an empty slot, not damage. After an item that can't be read the rest are
    // still loaded, each under its own slot number, by which the runs find it.
    bool sound = true;
    for (int slot = 0; slot < std::ssize(addresses); ++slot) {
        if (addresses[slot] == 0) continue;
        if (auto item = read(addresses[slot])) table.Put(slot, std::move(*item));
        else sound = false;
    }
    return sound;
}

bool LoadDocumentSettings(DocumentSettings settings) {
    doc.rgbDocMargins = settings.margins;
    doc.fLandscape = settings.landscape;
    doc.hHeaderTextDoc = std::move(settings.pageHeader);
    doc.hFooterTextDoc = std::move(settings.pageFooter);

    // An address at or past the header's nextFree is treated as an empty slot, so it doesn't count
    // as damage; runs that refer to it are dropped later.
    for (uint32_t& address : settings.objects)
        if (address >= doc.header.nextFree) address = 0;
    // Three separate results, not one && chain, so that a damaged picture doesn't keep the objects
    // and links from being loaded.
    const bool pictures = LoadItems(settings.pictures, *doc.pictures, ReadBitmapRecord);
    const bool objects = LoadItems(settings.objects, *doc.objects, ReadOleObject);
    const bool links = LoadItems(settings.links, *doc.links, ReadStoredObject);
    return pictures && objects && links;
}

// Their slots would be given to the next item that is added, which they would then show.
void DropMissingItems(WorkingLine& line) {
    const auto dropped = std::erase_if(line.runs, [&](const AttributeRun& run) {
        const bool missing = (run.code == RunCode::kPicture && !doc.pictures->Find(run.value)) ||
                             (run.code == RunCode::kObject && !doc.objects->Find(run.value));
        // The character is overwritten, not removed, so the columns of the other runs still fit
        // the text.
        if (missing) line.text[run.column] = ' ';
        return missing;
    });
    if (dropped) NormalizeRuns(line);
}

// True when the document has a mark for the caret.
bool FillLineStore(std::vector<WorkingLine>& lines, bool expandCodes) {
    bool marked = false;
    doc.wLastLine = 0;
    doc.fDocumentCut = false;
    for (WorkingLine& line : lines) {
        DropMissingItems(line);
        // The call stands left of the ||, so the codes of later lines are expanded even after a
        // mark has been found.
        if (expandCodes) marked = ExpandEntryFormCodes(line) || marked;
        if (!fFormatsStored) {
            line.format.firstIndent = line.format.leftIndent;
            if (doc.fLoadLayout) line.format.font = static_cast<uint8_t>(wCourierFont);
        }
        if (!AppendLine(line)) {
            doc.fDocumentCut = true;
            break;
        }
        ++doc.wLastLine;
    }
    // Up to here wLastLine counted the lines added; now it becomes the index of the last, so 3
    // turns into 2. With none added it stays 0 and one empty line is appended for it to refer to.
    if (doc.wLastLine > 0) --doc.wLastLine;
    else AppendLine();
    return marked;
}

std::vector<RecordLine> ReadCurrentDocument() {
    RefreshHeaderTail();
    if (doc.lCurRecAddr == 0) GoToFirstDocument();
    // Nothing at or below the anchor's address is a document, so the result is empty and the
    // caller shows a new one.
    if (doc.lDocStartAddr <= kAnchorAddress) return {};
    std::vector<RecordLine> lines = ReadDocumentLines(doc.lDocStartAddr);
    if (doc.fReportDesign) KeepReportLayoutOnly(lines);
    return lines;
}

// True when the document has a mark for the caret.
bool ReplaceDocument() {
    const std::vector<RecordLine> stored = ReadCurrentDocument();
    LineDecoder decoder = MakeLineDecoder();
    std::vector<WorkingLine> lines;
    lines.reserve(stored.size());
    for (const RecordLine& line : stored) lines.push_back(decoder.Decode(line));
    // Known only once the lines have been decoded, and needed by FillLineStore below, which
    // adjusts the indents when it is false.
    fFormatsStored = decoder.formatsStored();

    // Worked out before fEntryFormShown gets its new value at the end, since it tells whether the
    // form was being loaded.
    const bool fillsForm = doc.fEntryFormShown && doc.lDocStartAddr == doc.header.entryFormChain;
    FreeAllLines();
    doc.undelete = {};
    ResetDocumentView();
    const bool itemsSound = LoadDocumentSettings(decoder.settings());
    if (fillsForm) MarkItemsNew();  // or resizing a picture would resize the form's
    const bool marked = FillLineStore(lines, fillsForm);
    doc.fEntryFormShown = stored.empty() && !doc.fReportDesign;

    if (decoder.damaged() || !itemsSound) AskPackAfterFileError();
    return marked;
}

}  // namespace

LineDecoder MakeLineDecoder() { return LineDecoder(ResetAttributeState(), InstalledFontOf); }

std::vector<RecordLine> ReadDocumentLines(uint32_t address) {
    FetchRecordDirect(address);
    SkipFillerRecords();
    // Taken after the fillers are skipped, so the document's start is its first real record even
    // when the address given led to padding.
    doc.lDocStartAddr = doc.lCurRecAddr;

    std::vector<RecordLine> lines;
    bool sound = SplitRecord(doc.curRecord, lines);
    // Padding, and all behind it, is left over from a longer version of the document, and so are records without text
    // behind the last one with text. Earlier versions also stored an empty line amid the others as a record without
    // text, which text follows.
    std::vector<RecordLine> empty;
    // Once set it stays set, but the walk goes on to the end of the chain, because callers rely on
    // the last record being current.
    bool spare = false;
    // A record that begins a document, or whose link back leads elsewhere, belongs to no part of this one.
    for (DocumentRecords records(DocumentRecords::kDirect); records.Next();) {
        const Record& record = doc.curRecord;
        spare = spare || record.filler;
        if (spare) continue;
        // Lines of empty records are held back until text follows: records "a", empty, "b", empty
        // give the lines "a", "", "b", and the last one is never added.
        if (!record.text.empty()) std::ranges::move(std::exchange(empty, {}), std::back_inserter(lines));
        sound = SplitRecord(record, record.text.empty() ? empty : lines) && sound;
    }
    if (!sound) AskPackAfterFileError();
    return lines;
}

void LoadDocumentIntoView() {
    // Optional so that the busy state can be ended before the message box below, and isn't begun
    // at all within a long operation.
    std::optional<BusyScope> busy;
    if (!fLongOperation) {
        ShowStatus(strings::kRetrievingDocument);
        busy.emplace();
    }

    const bool marked = ReplaceDocument();
    RestoreReadOnly(ReadOnlyLift::kNewDocument);
    doc.fLockedByOther = doc.bAccessMode == AccessMode::kShared && !doc.fDocLockHeld && IsDocumentLockedElsewhere();
    DropDeletedBookmarks();
    UpdateTagCheck();
    if (!doc.fReadOnly) UpdateDeletedDocumentState();
    if (marked) FindFromTop(kCaretMark);

    busy.reset();
    if (doc.fDocumentCut && !fLongOperation) ShowMessage(strings::kDocumentTooLong, MB_ICONEXCLAMATION);
    if (doc.fLockedByOther) {
        ShowStatus(strings::kLoadedLocked);
    } else if (!fLongOperation) {
        ShowReadyStatus();
        SetRepagination(Repagination::kRequest);
    }
    UpdateLoadedObjectLinks();

    // Thrown only now, when the lines, the read-only state and the status are all those of the new
    // document.
    if (fPackPending) throw Unwind{Unwind::kPackFile};
    RestartChangePoll();
}
