#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/file/record.h"
#include "store/file/record_source.h"
#include "store/lines/trailer.h"
#include "store/rebuild/damage_log.h"

namespace rebuild {

struct SourceDocument {
    std::vector<RecordLine> lines;  // in our character set, whatever the file's layout
    FileAddress address = 0;
    bool oldForm = false;  // an entry form of the old layout, which keeps them among the documents
};

// A set of file addresses, kept by the page: a chain of a few records takes little room in a file of any size, and one
// of the whole file gets its room bit by bit as it is read.
class AddressSet {
  public:
    bool Contains(FileAddress address) const {
        const size_t page = address >> kPageBits;
        return page < pages_.size() && pages_[page] && pages_[page]->test(address & kInPage);
    }
    void Insert(FileAddress address);

  private:
    static constexpr unsigned kPageBits = 20;
    static constexpr FileAddress kInPage = (FileAddress{1} << kPageBits) - 1;

    std::vector<std::unique_ptr<std::bitset<size_t{1} << kPageBits>>> pages_;
};

// Delivers the live documents of one chain, however damaged it is. No record is delivered twice.
class ChainReader {
  public:
    // The end of a chain and its length, as the header has them. With these, what lies behind a broken link is reached
    // by the previous links.
    struct End {
        FileAddress tail;
        uint32_t documents;
    };

    ChainReader(FileAddress head, DamageLog& log, std::optional<End> end = {});

    // False when there are no more.
    bool Next(SourceDocument& document);

    uint32_t documentsRead() const { return documentsRead_; }

  private:
    bool Advance();
    bool FollowNextLink();
    bool MayHaveMissedRecords() const;
    void FindChainContinuation();
    void RescueInFrontOfHead();
    bool Visit(FileAddress address);
    void TakeLines(SourceDocument& document);

    DamageLog& log_;
    std::optional<End> end_;  // until the way back has been tried
    RecordSource source_;
    AddressSet visited_;
    std::vector<FileAddress> rescued_;  // the records still to come behind a break, last first

    FileAddress head_, next_, address_ = 0;
    RecordSource::Found current_;
    bool currentIsPending_ = false;  // it has ended one document, and begins the next
    bool followsGap_ = false;        // records in front of it are lost
    bool broken_ = false;
    uint32_t documentsRead_ = 0;
};

}  // namespace rebuild
