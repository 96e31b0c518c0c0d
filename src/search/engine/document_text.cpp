/*
 * Puts the text of a document together from its chain of records, and finds terms in it or in a
 * single record. Load fetches the first record, following one that has moved, and
 * LoadFollowingRecords appends the rest while next_ advances to the record behind. Both read
 * through the shared current record, so loading a document changes the program's current position.
 */
#include "search/engine/document_text.h"

#include <utility>

#include "search/engine/plain_text.h"
#include "shell/settings.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

namespace search {
namespace {

// Stops a damaged document whose records run in a circle before it fills the memory.
constexpr size_t kLongestDocument = size_t{kMaxLines} * kMaxRecordBody;

TermFinder FinderFor(std::string_view text) { return {text, doc.header.fIgnoreCase, numberFormat.decimalSeparator}; }

}  // namespace

bool DocumentText::Load(FileAddress address, Access access, ChainWalk* walk) {
    const Record& record = Fetch(address, access);
    // The same reference is read on after the second fetch, which relies on both filling one
    // shared record.
    if (record.HasMoved()) Fetch(FollowMovedRecord(address), access);
    address_ = doc.lCurRecAddr;
    // Set before the record is judged or found not to begin a document, so that the caller can go
    // on along the chain.
    next_ = record.next;
    deleted_ = record.IsDeleted();
    strayed_ = false;
    text_.clear();
    if (!Judge(walk) || !record.IsFirst()) return false;

    ExpandRecordText(text_, record.text, record.codeFreeLength);
    if (!record.IsLast()) LoadFollowingRecords(access, walk);
    return !strayed_;
}

bool DocumentText::Judge(ChainWalk* walk) {
    if (!walk || walk->Arrive(doc.lCurRecAddr, doc.curRecord)) return true;
    strayed_ = true;
    next_ = 0;
    return false;
}

const Record& DocumentText::Fetch(FileAddress address, Access access) {
    return access == kInFileOrder ? FetchRecord(address) : FetchRecordDirect(address);
}

// As the document is loaded: padding and all behind it, and records without text behind the last with text, are left
// over from a longer version.
void DocumentText::LoadFollowingRecords(Access access, ChainWalk* walk) {
    const Record& record = doc.curRecord;
    bool spare = false;
    size_t emptyLines = 0;
    for (ChainGuard guard; !record.IsLast();) {
        if (text_.size() > kLongestDocument || !guard.MayFollow(next_)) {
            // Ends the chain for the caller too, but the text gathered so far is kept and Load
            // still returns true.
            next_ = 0;
            break;
        }
        Fetch(next_, access);
        next_ = record.next;
        if (!Judge(walk)) break;
        spare = spare || record.filler;
        // Spare records add no text but are still walked, because next_ has to end up behind the
        // whole document.
        if (spare) continue;
        if (record.text.empty()) {
            ++emptyLines;
            continue;
        }
        // Empty records are held back until text follows: "a", "", "b" gives "a", two line ends
        // and "b", while empty ones at the end add nothing.
        text_.append(std::exchange(emptyLines, 0) + 1, kLineEnd);
        ExpandRecordText(text_, record.text, record.codeFreeLength);
    }
}

TermFinder DocumentText::Finder() const { return FinderFor(text_); }

void DocumentText::MakeCurrent() const { FetchRecordDirect(address_); }

}  // namespace search

// Searches the expanded text, whose offsets differ from the record's, so `from` is converted on
// the way in and the hit on the way out.
std::optional<Extent> FindTermInRecord(const Term& term, std::string_view recordText, size_t from) {
    using namespace search;
    std::string plain;
    ExpandRecordText(plain, recordText);
    const auto hit = FinderFor(plain).FindTermInDocument(term, ToPlainOffset(recordText, from));
    if (!hit) return std::nullopt;
    return Extent{ToRecordOffset(recordText, hit->start), ToRecordOffset(recordText, hit->end)};
}
