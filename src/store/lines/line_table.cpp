/*
 * Keeps lines as handles to records in sub-blocks, with text, bookmark, runs and tabs each in a
 * piece of their own. Reading goes through View, which points into those pieces. Editing goes
 * through Open, which copies the line into an OpenLine shared by its locks; the last lock to go
 * writes it back through StoreLine. While a line is open its record points to that copy, so views
 * show the edits before they are stored.
 */
#include "store/lines/line_table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "store/lines/attribute_runs.h"

namespace {

// An array in a piece of its own, which exists only while the array is not empty. Its elements need no alignment.
template <class T>
struct StoredArray {
    static_assert(alignof(T) == 1);

    SubBlockHandle handle = 0;
    uint32_t count = 0;

    std::span<const T> Get() const { return {reinterpret_cast<const T*>(sLock(handle)), count}; }

    void Set(std::span<const T> items) {
        if (items.empty()) sFreeQuick(std::exchange(handle, 0));
        else if (!handle) handle = sAlloc(items.size_bytes());
        else if (items.size() != count) handle = sREAlloc(handle, items.size_bytes());
        count = static_cast<uint32_t>(items.size());
        if (handle) std::memmove(sLock(handle), items.data(), items.size_bytes());
    }
};

struct LineRecord {
    StoredArray<char> text, bookmark;
    StoredArray<AttributeRun> runs;
    StoredArray<TabStop> tabs;
    ParagraphFormat format;
    int height = 0;
    LineSource source;
    OpenLine* open = nullptr;  // while the line is locked
};

// A record's piece is not aligned, so it is copied out and in.
LineRecord GetRecord(SubBlockHandle handle) {
    LineRecord record;
    std::memcpy(&record, sLock(handle), sizeof record);
    return record;
}

void PutRecord(SubBlockHandle handle, const LineRecord& record) { std::memcpy(sLock(handle), &record, sizeof record); }

template <class Change>
void ChangeRecord(SubBlockHandle handle, Change change) {
    // The change works on a copy that is put back at the end; if it throws, the stored record is
    // not overwritten.
    LineRecord record = GetRecord(handle);
    change(record);
    PutRecord(handle, record);
}

std::span<const AttributeRun> RunsThatFit(std::span<const AttributeRun> runs) {
    if (runs.size() <= kMaxRuns) return runs;
    return runs.first(IsItem(runs[kMaxRuns - 1].code) ? kMaxRuns - 1 : kMaxRuns);  // no item without its end
}

// One part at a time, so that the record is sound when memory runs out in between.
void StoreLine(SubBlockHandle handle, const LineView& line) {
    ChangeRecord(handle, [&](LineRecord& record) {
        record.format = line.format;
        record.height = line.height;
        record.source = line.source;
        record.text.Set(line.text.substr(0, kMaxLineLength));
    });
    ChangeRecord(handle, [&](LineRecord& record) { record.runs.Set(RunsThatFit(line.runs)); });
    ChangeRecord(handle, [&](LineRecord& record) {
        record.tabs.Set(line.tabs.first(std::min<size_t>(line.tabs.size(), kMaxTabStops)));
    });
    ChangeRecord(handle, [&](LineRecord& record) { record.bookmark.Set(line.bookmark.substr(0, kMaxLineLength)); });
}

SubBlockHandle NewRecord(const LineView& line) {
    const SubBlockHandle handle = sAlloc(sizeof(LineRecord));
    // StoreLine reads the record before changing it, so it must hold empty arrays first, or stray
    // bytes would be taken for handles.
    PutRecord(handle, {});
    StoreLine(handle, line);
    return handle;
}

void FreeRecord(SubBlockHandle handle) {
    if (!handle) return;
    const LineRecord record = GetRecord(handle);
    // A lock may outlive its line. Clearing the handle makes ReleaseLine return without writing
    // into a freed piece.
    if (record.open) record.open->record = 0;
    for (const SubBlockHandle piece :
         {record.text.handle, record.bookmark.handle, record.runs.handle, record.tabs.handle, handle})
        sFreeQuick(piece);
}

std::string_view AsText(std::span<const char> text) { return {text.data(), text.size()}; }

}  // namespace

LineLock::LineLock(std::shared_ptr<OpenLine> open) : open_(std::move(open)) {
    if (open_) ++open_->locks;
}

void LineLock::ReleaseLine() {
    // Moving the pointer out makes a second release of the same lock do nothing.
    const std::shared_ptr<OpenLine> open = std::move(open_);
    if (!open || --open->locks > 0 || !open->record) return;
    // The height is written back even when the rest is not.
    ChangeRecord(open->record, [&](LineRecord& record) {
        record.open = nullptr;
        record.height = open->line.height;
    });
    // Edits are dropped when more exceptions are in flight than unwinding_ records, so a half-made
    // change does not reach the record.
    if (!open->changed || std::uncaught_exceptions() > unwinding_) return;
    if (open->line.runs.size() > kMaxRuns) NormalizeRuns(open->line);
    StoreLine(open->record, open->line);
}

void LockedLine::UnlockLine() {
    // The mark lies in the shared OpenLine, so the edits are stored when the last lock goes, even
    // if that one changed nothing.
    if (open_) open_->changed = true;
    ReleaseLine();
}

LineTable::~LineTable() { Clear(); }

void LineTable::DropVoidHandles() {
    // Handles of an earlier generation are forgotten, not freed.
    if (std::exchange(generation_, sGeneration()) != sGeneration()) slots_.clear();
}

bool LineTable::Fill(int index, const LineView& line) {
    DropVoidHandles();
    if (index < 0 || index >= capacity_ || Has(index)) return false;
    const SubBlockHandle record = NewRecord(line);
    // Slots skipped over stay 0: filling index 5 of a table of 3 gives 6 slots, with 3 and 4
    // empty.
    if (index >= Count()) slots_.resize(index + 1);
    slots_[index] = record;
    return true;
}

bool LineTable::Insert(int index, const LineView& line) {
    // An empty slot is filled where it is, and no line moves.
    if (!Has(index)) return Fill(index, line);
    if (Count() >= capacity_) return false;
    slots_.insert(slots_.begin() + index, NewRecord(line));
    return true;
}

bool LineTable::Erase(int index) {
    if (!Has(index)) return false;
    FreeRecord(slots_[index]);
    slots_.erase(slots_.begin() + index);
    return true;
}

void LineTable::Clear() {
    DropVoidHandles();
    for (const SubBlockHandle record : std::exchange(slots_, {})) FreeRecord(record);
    sFix();
}

LineView LineTable::View(int index) const {
    if (!Has(index)) return {};
    const LineRecord record = GetRecord(slots_[index]);
    if (record.open) return record.open->line;
    LineView view;
    // These point into the record's own pieces, so the view is good until the line is stored again
    // or freed.
    view.text = AsText(record.text.Get());
    view.runs = record.runs.Get();
    view.tabs = record.tabs.Get();
    view.format = record.format;
    view.bookmark = AsText(record.bookmark.Get());
    view.height = record.height;
    view.source = record.source;
    return view;
}

std::shared_ptr<OpenLine> LineTable::Open(int index) {
    if (!Has(index)) return nullptr;
    if (OpenLine* open = GetRecord(slots_[index]).open) return open->shared_from_this();
    auto open = std::make_shared<OpenLine>();
    // Copied before record.open is set; afterwards View would return the new, still empty line.
    open->line = View(index).Copy();
    // The handle, unlike the index, stays right when lines before this one are inserted or erased.
    open->record = slots_[index];
    ChangeRecord(open->record, [&](LineRecord& record) { record.open = open.get(); });
    return open;
}
