#include "search/engine/candidates.h"

#include <algorithm>

#include "base/text.h"
#include "search/engine/retrieve_bar.h"
#include "store/file/header_update.h"
#include "store/index/word_index.h"
#include "store/lines/document_state.h"
#include "transfer/transfer_state.h"

namespace search {
namespace {

// The word, when the request is nothing but one word of the kind that the index holds.
std::string_view IndexableWord(const ParsedRequest& request) {
    const std::string_view word = Trim(request.text);
    const auto isWordCharacter = [](char c) { return IsLetter(c) || IsDigit(c); };
    const bool held = word.size() > 1 && word.size() <= kMaxIndexWord && std::ranges::all_of(word, isWordCharacter);
    return held ? word : std::string_view();
}

}  // namespace

void Candidates::Start(const ParsedRequest& request) {
    RefreshHeaderTail();
    EmptyRecordCache();
    CloseWordIndex();
    *this = {};
    wantsDeleted_ = request.scope == ParsedRequest::kAllDeleted;
    lNextDocAddr_ = doc.header.firstRecord;
    if (fIndexSet && !IndexableWord(request).empty() && OpenWordIndex()) indexWord_ = IndexableWord(request);
}

bool Candidates::Next(DocumentText& document) {
    while (true) {
        TickSearchProgress(number_);
        if (fUserCancel) return false;
        const bool found = sorter_              ? NextSorted(document)
                           : indexWord_.empty() ? NextInChain(document)
                                                : NextIndexed(document);
        if (!found) return false;
        if (!sorter_ && (wantsDeleted_ || !document.deleted())) ++number_;
        if (document.deleted() == wantsDeleted_) return true;
    }
}

bool Candidates::NextInChain(DocumentText& document) {
    while (lNextDocAddr_ > kAnchorAddress && guard_.MayFollow(lNextDocAddr_)) {
        const bool found = document.Load(lNextDocAddr_, DocumentText::kInFileOrder);
        lNextDocAddr_ = document.next();
        if (found) return true;
    }
    lNextDocAddr_ = 0;
    return false;
}

bool Candidates::NextIndexed(DocumentText& document) {
    while (const FileAddress address = NextIndexedDocument(indexWord_))
        if (address < doc.header.nextFree && document.Load(address, DocumentText::kAtRandom)) return true;
    return false;
}

bool Candidates::NextSorted(DocumentText& document) {
    while (const std::optional<SortedDocument> sorted = sorter_->NextSortedDocument()) {
        number_ = sorted->number;
        if (document.Load(sorted->address, DocumentText::kAtRandom)) return true;
    }
    return false;
}

}  // namespace search
