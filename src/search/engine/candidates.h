#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "search/engine/document_text.h"
#include "search/engine/parsed_request.h"
#include "search/sort/document_sorter.h"
#include "store/file/chain_walk.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

namespace search {

// The documents that a request is tried on, one after the other: those of the file, those that the word index names, or
// those that a sort has put in order.
class Candidates {
  public:
    // From the top of the current file.
    void Start(const ParsedRequest& request);
    void ContinueSorted(std::unique_ptr<DocumentSorter> sorter) { sorter_ = std::move(sorter); }

    // False at the end, and once the user has cancelled.
    bool Next(DocumentText& document);

    // Of the last one: its place among the live documents, or for a deleted one the live documents in front of it.
    uint32_t number() const { return Vouched(number_); }

    // A number that the run has given: unknown once another station has added or deleted since the run began.
    uint32_t Vouched(uint32_t number) const;
    bool IsSorted() const { return bool(sorter_); }
    bool SortFailed() const { return sorter_ && sorter_->Failed(); }

    // After ToggleDeletedInRun: the document at `document`, numbered `at`, has been deleted (`by` -1) or undeleted
    // (+1). The walk along the chain stands at or behind it.
    void Renumber(FileAddress document, uint32_t at, int by);

  private:
    bool NextInChain(DocumentText& document);
    void SayStray();
    void JudgeChainEnd();
    void JudgeNumber();
    void SkipToNextIndexedDocument();
    bool NextSorted(DocumentText& document);

    bool wantsDeleted_ = false;
    FileAddress lNextDocAddr_ = 0;
    ChainGuard guard_;
    static constexpr int kMostStraysInPlace = 2;

    std::optional<ChainWalk> walk_;  // from the anchor; set by Start
    uint32_t counted_ = 0;           // the header's count as the run set out, before any document that it deletes
    uint32_t liveMet_ = 0;           // the live documents that the walk along the chain has met
    bool strayRecords_ = false;  // where the chain led to a record that begins no document, in place of one that does
    bool chainEnded_ = false;
    bool walkResumed_ = false;   // after a step that strayed: the walk no longer judges the chain from its head
    FileAddress resumedTo_ = 0;  // where the walk went on from the last time
    int strayedAgain_ = 0;       // the times that it has strayed there at once since
    std::optional<std::vector<FileAddress>> indexed_;  // when the index is used, the only ones worth trying
    std::unique_ptr<DocumentSorter> sorter_;
    uint32_t number_ = 0;
    uint32_t scanned_ = 0;  // the documents that the meter counts: those that the request may be tried on
    bool numbersKnown_ = true;
    uint32_t countChanges_ = 0;  // doc.countChanges when the run began
    struct Renumbering {
        FileAddress document;
        uint32_t at;
        int by;
    };
    std::vector<Renumbering> renumberings_;  // since the sort took the numbers of its documents
};

}  // namespace search
