#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "search/sort/sort_run.h"

// How many bytes of keys a sort holds in memory. Beyond that it writes sorted runs to a work file, and merges them.
inline size_t sortMemoryLimit = 32 << 20;

// Puts documents in the order of their keys; those with equal keys stay in the order in which they came. Add them all,
// call SortKeys, then take them.
class DocumentSorter {
  public:
    // With `duplicatesOnly`, a document whose key no other has is not delivered.
    explicit DocumentSorter(bool duplicatesOnly = false) : duplicatesOnly_(duplicatesOnly) {}
    ~DocumentSorter();
    DocumentSorter(const DocumentSorter&) = delete;
    DocumentSorter& operator=(const DocumentSorter&) = delete;

    // Called again and again while a large sort sorts or writes, so that the windows can live meanwhile; false stops
    // the sort, which then delivers nothing that can be trusted.
    void SetProgress(std::function<bool()> keepGoing) { keepGoing_ = std::move(keepGoing); }

    void Add(const SortKeyRecord& record);
    void SortKeys();
    std::optional<SortedDocument> NextSortedDocument();

    // The work file could not be written or read back. Nothing is delivered from then on.
    bool Failed() const { return failed_; }

  private:
    struct Entry {
        uint64_t prefix;  // the key's first bytes, which settle most comparisons without a look at the record
        uint32_t offset;
    };

    SortKeyRecord RecordOf(const Entry& entry) const;
    bool ComesBefore(const Entry& a, const Entry& b) const;
    bool KeepGoing();
    void SortEntries();
    void MergeEntries(size_t width, std::vector<Entry>& into);
    void MergeSortRuns();
    bool WriteBlock(std::string& block);

    // The records in key order, from memory or from the merge. A record's key is valid until the next Advance.
    std::optional<SortKeyRecord> Current() const;
    void Advance();
    bool RunComesLater(size_t a, size_t b) const;

    bool duplicatesOnly_;
    std::function<bool()> keepGoing_;
    size_t sinceProgress_ = 0;
    bool stopped_ = false;
    bool failed_ = false;
    std::optional<std::string> previousKey_;

    std::string records_;
    std::vector<Entry> entries_;
    size_t nextEntry_ = 0;

    Path workPath_;
    File workFile_;
    uint64_t workSize_ = 0;
    std::vector<SortRunReader> runs_;
    std::vector<size_t> heap_;  // of the runs that have records left, the one to take from on top
};
