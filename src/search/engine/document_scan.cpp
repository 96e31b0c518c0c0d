#include "search/engine/document_scan.h"

#include <algorithm>
#include <utility>

#include "base/scoped.h"
#include "report/output/report_run.h"
#include "search/engine/error_box.h"
#include "search/engine/evaluation.h"
#include "search/engine/groups.h"
#include "search/engine/output.h"
#include "search/engine/plain_text.h"
#include "search/engine/strings.h"
#include "transfer/transfer_state.h"

namespace search {
namespace {

constexpr size_t kHistorySize = 41;

// The rest of the request is set apart from a message as "Command error at: " sets it apart, the separator taking the
// place of the message's full stop.
std::string ErrorText(std::string_view message, std::string_view rest) {
    std::string text(message);
    if (rest.empty() || text.ends_with(strings::kBeforeRestOfRequest)) return text.append(rest);
    if (text.ends_with('.')) text.pop_back();
    return text.append(strings::kBeforeRestOfRequest).append(rest);
}

}  // namespace

void DocumentScan::Start() {
    homeRecord_ = doc.lCurRecAddr;
    homeDocument_ = doc.lDocStartAddr;
    homeNumber_ = doc.lDocNumber;
    if (run_.request.error || (run_.request.steps.empty() && run_.request.scope == ParsedRequest::kMatching)) return;
    run_.candidates.Start(run_.request);
    phase_ = Phase::kDocuments;

    // A count of nothing is a result too.
    for (const Step& step : run_.request.steps) {
        const auto* command = std::get_if<Command>(&step.action);
        if (command && command->keyword == Keyword::kOccurs) run_.statistics[command->slot].used = true;
    }
}

ScanAnswer DocumentScan::Next() {
    if (RevisitNeighbour(1)) return ScanAnswer::kDocument;
    while (phase_ != Phase::kEnded && !fUserCancel) {
        requestOutput.Clear();
        if (phase_ == Phase::kFooters) {
            TakeFooter();
        } else if (phase_ == Phase::kStatistics) {
            TakeStatistics();
        } else if (TakeDocument()) {
            history_.push_back({run_.document.address(), run_.candidates.number()});
            if (history_.size() > kHistorySize) history_.pop_front();
            historyIndex_ = history_.size() - 1;
            Deliver(run_.candidates.number());
            return ScanAnswer::kDocument;
        }
        if (!requestOutput.IsEmpty()) return ScanAnswer::kOutput;
    }
    phase_ = Phase::kEnded;
    RestorePosition();
    return ScanAnswer::kEnd;
}

bool DocumentScan::StepHistoryBack() {
    if (RevisitNeighbour(-1)) return true;
    RestorePosition();
    return false;
}

// Inline, with Evaluate, in the loop of Next, which every document passes through.
[[gnu::always_inline]] inline bool DocumentScan::TakeDocument() {
    if (resumeStep_) {
        OpenNewGroups(run_);
        return Evaluate(*std::exchange(resumeStep_, std::nullopt));
    }
    if (!run_.candidates.Next(run_.document)) {
        EndCandidates();
        return false;
    }
    run_.evaluation = {};
    run_.hits.clear();
    requestOutput.source = {run_.document.address(), run_.candidates.number()};
    return Evaluate(firstStep_);
}

[[gnu::always_inline]] inline bool DocumentScan::Evaluate(size_t step) {
    const Outcome outcome = EvaluateDocument(run_, step);
    // A report shows a document whole or not at all: what it wrote before it failed to match goes.
    if (outcome == Outcome::kFails && fReportRunning && !run_.error && !run_.evaluation.passedNext)
        requestOutput.Clear();
    if (!requestOutput.IsEmpty()) ++run_.outputDocuments;
    if (outcome == Outcome::kCollected) {
        stepBehindSort_ = step;
        if (run_.sorter->Failed())
            run_.error = RequestError{strings::kNoSortSpace, run_.request.steps[step - 1].position};
    } else if (outcome == Outcome::kEndsGroup) {
        resumeStep_ = step;
        phase_ = Phase::kFooters;
    }
    if (run_.error) Fail();
    return outcome == Outcome::kMatches && Delivers();
}

bool DocumentScan::Delivers() {
    const ParsedRequest& request = run_.request;
    // What looks at no document, such as "2 + 3" or a change of options, is done once.
    if (!run_.evaluation.searched && request.scope == ParsedRequest::kMatching && request.groupCommands == 0 &&
        !run_.candidates.IsSorted()) {
        phase_ = Phase::kStatistics;
        return false;
    }
    return !request.writesOutput && !run_.evaluation.noDelivery;
}

void DocumentScan::EndCandidates() {
    if (fUserCancel) return;
    if (run_.candidates.SortFailed()) {
        run_.error = RequestError{strings::kNoSortSpace, run_.request.text.size()};
        Fail();
    } else if (run_.sorter) {
        run_.sorter->SortKeys();
        run_.candidates.ContinueSorted(std::move(run_.sorter));
        firstStep_ = stepBehindSort_;
    } else if (run_.request.groupCommands > 0) {
        run_.wBreakLevel = run_.GrandTotalLevel();
        phase_ = Phase::kFooters;
    } else {
        phase_ = Phase::kStatistics;
    }
}

void DocumentScan::TakeFooter() {
    WriteFooter(run_, ++wFooterLevel_);
    if (wFooterLevel_ < run_.wBreakLevel) return;
    wFooterLevel_ = 0;
    phase_ = resumeStep_ ? Phase::kDocuments : Phase::kStatistics;
}

void DocumentScan::TakeStatistics() {
    requestOutput.source = {};
    WriteStatistics(run_.request.statistics, run_.statistics);
    phase_ = Phase::kEnded;
}

void DocumentScan::Fail() {
    phase_ = Phase::kEnded;
    ReportCommandError(run_.request, *run_.error);
}

// A document that has been delivered is delivered again even if it no longer matches; only duplicates that have been
// deleted meanwhile are passed over.
bool DocumentScan::RevisitNeighbour(int direction) {
    for (int index = historyIndex_ + direction; index >= 0 && index < std::ssize(history_); index += direction) {
        if (!run_.document.Load(history_[index].address, DocumentText::kAtRandom)) continue;
        if (fDupDelivery && run_.document.deleted()) continue;
        const ScopedValue revisiting(run_.revisiting, true);
        size_t step = firstStep_;
        run_.hits.clear();
        EvaluateDocument(run_, step);
        run_.error.reset();
        historyIndex_ = index;
        Deliver(history_[index].number);
        return true;
    }
    return false;
}

// In file order, the documents delivered before the changed one lie in front of it and those after it behind; in sorted
// order only their numbers tell, which a document that shares the changed one's number cannot.
void DocumentScan::Renumber(FileAddress document, uint32_t at, int by) {
    const auto changed = std::ranges::find(history_, document, &SortedDocument::address);
    for (auto entry = history_.begin(); entry != history_.end(); ++entry) {
        Side side = Side::kUnknown;
        if (entry == changed) side = Side::kBehind;
        else if (changed != history_.end() && !run_.candidates.IsSorted())
            side = entry < changed ? Side::kInFront : Side::kBehind;
        entry->number = Renumbered(entry->number, at, by, side);
    }
    homeNumber_ = Renumbered(homeNumber_, at, by, homeDocument_ == document ? Side::kBehind : Side::kUnknown);
    run_.candidates.Renumber(document, at, by);
}

void DocumentScan::Deliver(uint32_t number) {
    run_.document.MakeCurrent();
    homeRecord_ = homeDocument_ = doc.lDocStartAddr;
    homeNumber_ = doc.lDocNumber = run_.candidates.Vouched(number);
}

// The document may have been moved by an assignment, or by the user's saving it.
void DocumentScan::RestorePosition() const {
    if (homeRecord_ != 0) FetchRecordDirect(FollowMovedRecord(homeRecord_));
    else doc.lCurRecAddr = 0;
    doc.lDocStartAddr = FollowMovedRecord(homeDocument_);
    doc.lDocNumber = homeNumber_;
}

void ReportCommandError(const ParsedRequest& request, const RequestError& error) {
    const Extent rest{error.position, EndOfLine(request.text, error.position)};
    ShowErrorBox(ErrorText(error.message, rest.In(request.text)));
}

}  // namespace search
