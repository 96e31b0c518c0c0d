#pragma once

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

// Delivers the live documents of one chain, however damaged it is. No record is delivered twice.
//
// A document is deleted when every one of its records says so. One that some of its records call deleted and others
// not is damaged, and delivered whole: nothing of it is lost.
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
    // A record found by the links back, and the one that those lead to from it: where it was reached from in its chain.
    struct Rescued {
        FileAddress address;
        FileAddress back = 0;
        bool followsGap = false;
    };
    struct Taking;

    bool ReadDocument(SourceDocument& document);
    void Take(SourceDocument& document, Taking& taking);
    void TakeHeld(SourceDocument& document, Taking& taking);
    void TakeLines(SourceDocument& document);
    bool Advance();
    bool FollowNextLink();
    bool LinksBackTo(FileAddress previous, FileAddress from);
    std::optional<FileAddress> ReplacementOf(FileAddress at);
    std::optional<FileAddress> NextLinkOf(FileAddress at);
    bool IsHalfWrittenOldPlace(const RecordHead& head, FileAddress from);
    bool TakeDetour(FileAddress previous, FileAddress from);
    bool MayHaveMissedRecords() const;
    void FindChainContinuation();
    void WalkBack(FileAddress from, std::vector<bool>& walked, std::vector<Rescued>& found);
    bool Visit(FileAddress address);

    DamageLog& log_;
    std::optional<End> end_;  // until the way back has been tried
    bool documentChain_;      // whose first record links back to the anchor
    RecordSource source_;
    std::vector<bool> visited_;        // by address
    std::vector<bool> explored_;       // walked back from a step that strayed, to no end; by address
    std::vector<Rescued> rescued_;     // the records still to come behind a break, last first
    std::vector<FileAddress> detour_;  // the records that a next link passed over, then the one it led to, last first

    FileAddress head_, next_, address_ = 0;
    FileAddress lastKept_;  // the last record visited that has not moved
    RecordSource::Found current_;
    bool currentIsPending_ = false;  // it has ended one document, and begins the next
    bool followsGap_ = false;        // records in front of it are lost
    bool broken_ = false;
    bool strayed_ = false;  // a record's link back named another record than the one in front of it
    uint32_t documentsRead_ = 0;
};

}  // namespace rebuild
