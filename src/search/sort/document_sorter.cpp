/*
 * Sorts documents by key, in memory while they fit and otherwise through sorted runs in one
 * temporary work file. Add collects serialized records and small entries that point into them;
 * SortKeys either sorts the entries or turns the rest into a last run and builds a heap over the
 * runs. NextSortedDocument then draws from whichever source is in use through Current and Advance.
 * The flags stopped_ and failed_ are shared by all stages, and once either is set Current yields
 * nothing.
 */
#include "search/sort/document_sorter.h"

#include <algorithm>
#include <functional>

#include "platform/system.h"

namespace {

constexpr char kWorkFilePrefix[] = "kav";
constexpr size_t kEntriesPerProgress = 4096;  // a few hundred microseconds of sorting

// Packs the first eight bytes with the first one highest, so that comparing numbers compares bytes
// in order: "AB" gives 0x4142000000000000. Shorter keys are padded with zeros, so equal prefixes
// do not prove equal keys.
uint64_t KeyPrefix(std::string_view key) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < sizeof prefix; ++i) prefix = prefix << 8 | (i < key.size() ? key[i] : 0);
    return prefix;
}

}  // namespace

DocumentSorter::~DocumentSorter() {
    if (!workFile_) return;
    workFile_.Close();
    RemoveFile(workPath_);
}

void DocumentSorter::Add(const SortKeyRecord& record) {
    if (stopped_) return;
    // The offset is the size of records_ before the append, which is where this record will begin.
    entries_.push_back({KeyPrefix(record.key), static_cast<uint32_t>(records_.size())});
    AppendSortKeyRecord(records_, record);
    if (records_.size() + entries_.size() * sizeof(Entry) >= sortMemoryLimit) MergeSortRuns();
}

void DocumentSorter::SortKeys() {
    if (runs_.empty()) return SortEntries();
    // Entries still in memory become the last run. It may be empty, in which case it never enters
    // the heap.
    MergeSortRuns();
    for (size_t run = 0; run < runs_.size() && !failed_; ++run) {
        failed_ = !runs_[run].Advance();
        if (runs_[run].Current()) heap_.push_back(run);
    }
    std::ranges::make_heap(heap_, std::bind_front(&DocumentSorter::RunComesLater, this));
}

std::optional<SortedDocument> DocumentSorter::NextSortedDocument() {
    while (const auto record = Current()) {
        const bool repeatsPrevious = duplicatesOnly_ && previousKey_ == record->key;
        // The key is copied because Advance may discard the buffer that the record's view points
        // into. With keys A, B, B, C the first B is delivered for its successor, the second for
        // its predecessor, and A and C are skipped.
        if (duplicatesOnly_) previousKey_ = record->key;
        Advance();
        if (!duplicatesOnly_ || repeatsPrevious) return record->document;
        if (const auto next = Current(); next && previousKey_ == next->key) return record->document;
    }
    return std::nullopt;
}

SortKeyRecord DocumentSorter::RecordOf(const Entry& entry) const {
    return *ParseSortKeyRecord(std::string_view(records_).substr(entry.offset));
}

bool DocumentSorter::ComesBefore(const Entry& a, const Entry& b) const {
    return a.prefix != b.prefix ? a.prefix < b.prefix : RecordOf(a).key < RecordOf(b).key;
}

bool DocumentSorter::KeepGoing() {
    if (stopped_) return false;
    // Counts calls, so the callback runs once in 4096 of them. Callers that have done a whole
    // piece of work set the counter to the limit first, which forces the callback at once.
    if (++sinceProgress_ < kEntriesPerProgress) return true;
    sinceProgress_ = 0;
    if (keepGoing_ && !keepGoing_()) stopped_ = true;
    return !stopped_;
}

// A merge sort, stable, in steps small enough that the windows live between two of them: pieces sorted apart, then
// merged pairwise into runs twice as long.
void DocumentSorter::SortEntries() {
    const auto before = [this](const Entry& a, const Entry& b) { return ComesBefore(a, b); };
    for (size_t start = 0; start < entries_.size(); start += kEntriesPerProgress) {
        const auto first = entries_.begin() + start;
        std::stable_sort(first, first + std::min(kEntriesPerProgress, entries_.size() - start), before);
        sinceProgress_ = kEntriesPerProgress;
        if (!KeepGoing()) return;
    }
    std::vector<Entry> merged;
    // With 10,000 entries the sorted pieces hold 4096, 4096 and 1808. Width 4096 merges them into
    // 8192 and 1808, and width 8192 into one run.
    for (size_t width = kEntriesPerProgress; width < entries_.size() && !stopped_; width *= 2) {
        MergeEntries(width, merged);
        if (!stopped_) entries_.swap(merged);
    }
}

// Runs of `width` entries two by two. A stop leaves the entries as they were.
void DocumentSorter::MergeEntries(size_t width, std::vector<Entry>& into) {
    into.resize(entries_.size());
    auto out = into.begin();
    const auto end = entries_.end();
    for (auto left = entries_.begin(); left != end;) {
        // Both bounds are clamped to the end, so a last run without a partner has an empty right
        // half and is simply copied.
        const auto middle = left + std::min<ptrdiff_t>(width, end - left);
        const auto right = middle + std::min<ptrdiff_t>(width, end - middle);
        auto a = left, b = middle;
        while (a != middle && b != right) {
            // A piece at a time between two looks at the clock.
            for (ptrdiff_t n = std::min({middle - a, right - b, ptrdiff_t{kEntriesPerProgress}}); n > 0; --n)
                *out++ = ComesBefore(*b, *a) ? *b++ : *a++;
            sinceProgress_ = kEntriesPerProgress;
            if (!KeepGoing()) return;
        }
        out = std::copy(b, right, std::copy(a, middle, out));
        left = right;
    }
}

void DocumentSorter::MergeSortRuns() {
    // The work file is made at the first overflow and shared by all runs, each of which is a byte
    // range in it. After a failure no new one is tried, but the buffers are still emptied below,
    // so memory stays bounded.
    if (!workFile_ && !failed_) {
        workPath_ = NewTempPath(kWorkFilePrefix);
        workFile_ = File::CreateNew(workPath_);
        failed_ = !workFile_;
    }
    SortEntries();
    const uint64_t start = workSize_;
    std::string block;
    for (const Entry& entry : entries_) {
        AppendSortKeyRecord(block, RecordOf(entry));
        if (block.size() >= kSortBlockSize && !WriteBlock(block)) break;
        if (!KeepGoing()) break;
    }
    WriteBlock(block);
    runs_.emplace_back(workFile_, start, workSize_);
    records_.clear();
    entries_.clear();
}

bool DocumentSorter::WriteBlock(std::string& block) {
    // Once failed_ is set, no further write is attempted.
    failed_ = failed_ || !workFile_.WriteAt(workSize_, block);
    workSize_ += block.size();
    block.clear();
    return !failed_;
}

std::optional<SortKeyRecord> DocumentSorter::Current() const {
    if (failed_ || stopped_) return std::nullopt;
    if (!heap_.empty()) return runs_[heap_.front()].Current();
    if (nextEntry_ < entries_.size()) return RecordOf(entries_[nextEntry_]);
    return std::nullopt;
}

void DocumentSorter::Advance() {
    if (heap_.empty()) {
        ++nextEntry_;
        return;
    }
    const auto later = std::bind_front(&DocumentSorter::RunComesLater, this);
    // The run must leave the heap before it advances, since the heap compares the runs' current
    // keys. It goes back only if it has another record.
    std::ranges::pop_heap(heap_, later);
    SortRunReader& run = runs_[heap_.back()];
    failed_ = !run.Advance();
    if (run.Current()) std::ranges::push_heap(heap_, later);
    else heap_.pop_back();
}

bool DocumentSorter::RunComesLater(size_t a, size_t b) const {
    const auto order = runs_[a].Current()->key <=> runs_[b].Current()->key;
    // Runs were written in order of arrival, so on equal keys the lower run number comes first.
    // This keeps the sort stable across runs.
    return order != 0 ? order > 0 : a > b;
}
