#pragma once

#include <deque>
#include <optional>

#include "search/engine/run_state.h"
#include "search/engine/scan.h"

namespace search {

// One run of a request over the current file: takes the candidates through the request, sorts them, writes the footers
// of their groups and the statistics, and remembers which it has delivered.
class DocumentScan {
  public:
    DocumentScan(ParsedRequest request, DateContext dates) : run_(std::move(request), dates) {}

    void Start();
    ScanAnswer Next();
    bool StepHistoryBack();
    void Renumber(FileAddress document, uint32_t at, int by);

    const RunState& run() const { return run_; }

  private:
    enum class Phase { kDocuments, kFooters, kStatistics, kEnded };

    // Each takes one step of its phase. TakeDocument returns true when it has a document to deliver.
    bool TakeDocument();
    void TakeFooter();
    void TakeStatistics();

    bool Evaluate(size_t step);
    bool Delivers();
    void EndCandidates();
    void Fail();

    // `direction` is 1 or -1.
    bool RevisitNeighbour(int direction);
    void Deliver(uint32_t number);
    void RestorePosition() const;

    RunState run_;
    Phase phase_ = Phase::kEnded;
    size_t firstStep_ = 0;  // behind the SORT that put the candidates in order
    size_t stepBehindSort_ = 0;
    std::optional<size_t> resumeStep_;  // of the document that waits for the footers
    int wFooterLevel_ = 0;

    std::deque<SortedDocument> history_;
    int historyIndex_ = -1;  // of the document delivered last

    FileAddress homeRecord_ = 0, homeDocument_ = 0;
    uint32_t homeNumber_ = 0;
};

// Shows the "Error" box.
void ReportCommandError(const ParsedRequest& request, const RequestError& error);

}  // namespace search
