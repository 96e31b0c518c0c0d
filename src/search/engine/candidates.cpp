#include "search/engine/candidates.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/unwind.h"
#include "search/engine/retrieve_bar.h"
#include "store/file/chain_check.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/index/word_index.h"
#include "store/lines/document_state.h"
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
    walk_.emplace(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
    counted_ = doc.header.liveDocuments;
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
            if (number_ > counted_) JudgeNumber();
        }
        TickSearchProgress(sorter_ ? number_ : scanned_);
        if (!fUserCancel && document.deleted() == wantsDeleted_) return true;
    }
    return false;
}

// Each step along the chain is judged, so that a document that damage would hide, or show twice, as when the links
// lead round in a circle, ends the run before it is shown, and what the run has found so far is not shown either.
bool Candidates::NextInChain(DocumentText& document) {
    while (lNextDocAddr_ > kAnchorAddress && guard_.MayFollow(lNextDocAddr_)) {
        const ChainWalk before = *walk_;  // between two documents, where a walk that strays goes on from
        const bool found = document.Load(lNextDocAddr_, DocumentText::kInFileOrder, &*walk_);
        if (document.strayed()) {
            walk_.emplace(before);
            SayStray();
            continue;
        }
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

// A step that strays ends the run, unless the chain proves sound, as when another station has changed it since the
// walk read its part. The walk then goes on from the document that it stands behind, as the file is now, each step
// judged still: so a document is met once, wherever another station moves its records meanwhile. A step that strays
// again at once, in a chain that the check finds sound, is not taken on trust a third time.
void Candidates::SayStray() {
    const FileAddress strayed = lNextDocAddr_;
    bool resumed = false;
    if (!ConfirmChainDamage([&] { lNextDocAddr_ = walk_->Resume(resumed); })) throw Unwind{Unwind::kPackFile};
    strayedAgain_ = strayed == resumedTo_ ? strayedAgain_ + 1 : 0;
    resumedTo_ = lNextDocAddr_;
    walkResumed_ = true;
    if (resumed && strayedAgain_ < kMostStraysInPlace) return;
    AskPackAfterFileError();
    throw Unwind{Unwind::kPackFile};
}

// At the end of the chain, or as far as damage let the walk go: when the chain is not sound, damage may have hidden
// documents from it, and then no result of it is shown. A walk that has judged every step from the anchor to the tail
// has the last word on what it met: the same tail and count as the header has, and the chain is sound; others, and the
// next check walks. Nor is a result shown once the walk has met damage on the way, such as a link out of the file, and
// the user has agreed to a Pack.
void Candidates::JudgeChainEnd() {
    if (std::exchange(chainEnded_, true) || fUserCancel) return;
    if (fPackPending) throw Unwind{Unwind::kPackFile};
    if (strayRecords_) ForgetChainVerdict();
    else if (!walkResumed_ && walk_->EndsDocument()) NoteSoundChain(walk_->position(), liveMet_);
    if (!CheckDocumentChain()) throw Unwind{Unwind::kPackFile};
}

// A document numbered past the count: the count is wrong, unless another station has added to it since.
void Candidates::JudgeNumber() {
    RefreshHeaderTail();
    counted_ = std::max(counted_, doc.header.liveDocuments);
    if (number_ <= counted_) return;
    ForgetChainVerdict();  // the walk has met more than the count allows, whatever was judged before
    if (!CheckDocumentChain()) throw Unwind{Unwind::kPackFile};
}

// The documents that are passed over are still counted, so that a match has the number that a scan would give it, and
// judged, since this walk too goes along the whole chain.
void Candidates::SkipToNextIndexedDocument() {
    for (ChainGuard guard; !fUserCancel && lNextDocAddr_ > kAnchorAddress;) {
        if (!guard.MayFollow(lNextDocAddr_)) {
            lNextDocAddr_ = 0;
            return;
        }
        const Record& record = FetchRecord(lNextDocAddr_);
        if (record.HasMoved() || (record.IsFirst() && std::ranges::binary_search(*indexed_, lNextDocAddr_))) return;
        if (!walk_->Arrive(lNextDocAddr_, record)) {  // once passed over here, it is not met by NextInChain
            SayStray();
            continue;
        }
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
