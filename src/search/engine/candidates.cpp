#include "search/engine/candidates.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/unwind.h"
#include "search/engine/retrieve_bar.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/index/word_index.h"
#include "store/lines/document_state.h"
#include "store/rebuild/chain_check.h"
#include "transfer/transfer_state.h"

namespace search {
namespace {

// The word, when the request is nothing but a search for one whole word.
std::string_view SoleWord(const ParsedRequest& request) {
    const auto* condition = request.steps.size() == 1 ? std::get_if<Condition>(&request.steps.front().action) : nullptr;
    const auto* test = condition ? std::get_if<TermTest>(&condition->test) : nullptr;
    const std::string_view text = Trim(request.text);
    return test && test->operand.term.text == text ? text : std::string_view();
}

}  // namespace

void Candidates::Start(const ParsedRequest& request) {
    RefreshHeaderTail();
    ResetCacheWindow();
    *this = {};
    wantsDeleted_ = request.scope == ParsedRequest::kAllDeleted;
    countChanges_ = doc.countChanges;
    lNextDocAddr_ = doc.header.firstRecord;
    if (fIndexSet) indexed_ = FindIndexedDocuments(SoleWord(request));
}

bool Candidates::Next(DocumentText& document) {
    // The meter counts the document at hand, so that it is full when the last one is delivered.
    while (!fUserCancel) {
        if (indexed_) SkipToNextIndexedDocument();
        const bool found = sorter_ ? NextSorted(document) : NextInChain(document);
        if (!found) return false;
        if (!sorter_) {
            number_ += !document.deleted();
            scanned_ += wantsDeleted_ || !document.deleted();
        }
        TickSearchProgress(sorter_ ? number_ : scanned_);
        if (!fUserCancel && document.deleted() == wantsDeleted_) return true;
    }
    return false;
}

// A chain that leads round in a circle would deliver its documents again and again: once the walk has come back, the
// run ends, and what it has found so far is not shown.
bool Candidates::NextInChain(DocumentText& document) {
    while (lNextDocAddr_ > kAnchorAddress && guard_.MayFollow(lNextDocAddr_)) {
        EndIfComeBack();
        const bool found = document.Load(lNextDocAddr_, DocumentText::kInFileOrder);
        lNextDocAddr_ = document.next();
        if (found) {
            liveMet_ += !document.deleted();
            return true;
        }
        strayRecords_ = true;
    }
    lNextDocAddr_ = 0;
    JudgeChainEnd();
    return false;
}

void Candidates::EndIfComeBack() {
    if (!circle_.HasComeBack(lNextDocAddr_)) return;
    AskPackAfterFileError();
    throw Unwind{Unwind::kPackFile};
}

// At the end of the chain, or as far as damage let the walk go: when it met fewer documents than the header counts,
// read again, or a record of no document, damage may have hidden documents from it, and then no result of it is shown.
// Nor is one shown once the walk has met damage on the way, such as a circle that the bound on the links ended before
// the walk knew that it had come back, and the user has agreed to a Pack.
void Candidates::JudgeChainEnd() {
    if (std::exchange(chainEnded_, true) || fUserCancel) return;
    if (fPackPending) throw Unwind{Unwind::kPackFile};
    RefreshHeaderTail();
    if ((strayRecords_ || liveMet_ < doc.header.liveDocuments) && !CheckDocumentChain())
        throw Unwind{Unwind::kPackFile};
}

// The documents that are passed over are still counted, so that a match has the number that a scan would give it, and
// watched for a circle, since this walk too goes along the whole chain.
void Candidates::SkipToNextIndexedDocument() {
    for (ChainGuard guard; !fUserCancel && lNextDocAddr_ > kAnchorAddress;) {
        if (!guard.MayFollow(lNextDocAddr_)) {
            lNextDocAddr_ = 0;
            return;
        }
        const Record& record = FetchRecord(lNextDocAddr_);
        if (record.HasMoved() || (record.IsFirst() && std::ranges::binary_search(*indexed_, lNextDocAddr_))) return;
        EndIfComeBack();  // once passed over here, the record is not met by NextInChain
        number_ += record.StartsLiveDocument();
        scanned_ += record.StartsLiveDocument() || (wantsDeleted_ && record.IsFirst());
        liveMet_ += record.StartsLiveDocument();
        lNextDocAddr_ = record.next;
        TickSearchProgress(scanned_);
    }
}

uint32_t Candidates::Vouched(uint32_t number) const {
    return numbersKnown_ && doc.countChanges == countChanges_ ? number : kUnknownDocumentNumber;
}

void Candidates::Renumber(FileAddress document, uint32_t at, int by) {
    if (sorter_) {
        renumberings_.push_back({document, at, by});
        return;
    }
    const uint32_t number = Renumbered(number_, at, by, Side::kBehind);
    if (number == kUnknownDocumentNumber) numbersKnown_ = false;
    else number_ = number;
}

bool Candidates::NextSorted(DocumentText& document) {
    while (const std::optional<SortedDocument> sorted = sorter_->NextSortedDocument()) {
        number_ = sorted->number;
        for (const Renumbering& change : renumberings_) {
            const Side side = sorted->address == change.document ? Side::kBehind : Side::kUnknown;
            number_ = Renumbered(number_, change.at, change.by, side);
        }
        numbersKnown_ = number_ != kUnknownDocumentNumber;
        if (document.Load(sorted->address, DocumentText::kAtRandom)) return true;
    }
    return false;
}

}  // namespace search
