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
    std::vector<bool> visited_;         // by address
    std::vector<FileAddress> rescued_;  // the records still to come behind a break, last first

    FileAddress head_, next_, address_ = 0;
    RecordSource::Found current_;
    bool currentIsPending_ = false;  // it has ended one document, and begins the next
    bool followsGap_ = false;        // records in front of it are lost
    bool broken_ = false;
    uint32_t documentsRead_ = 0;
};

}  // namespace rebuild
