#include "store/rebuild/chain_reader.h"

#include <fmt/format.h>

#include <utility>

#include "store/lines/document_state.h"
#include "store/lines/record_text.h"
#include "store/rebuild/strings.h"

namespace rebuild {

// The document being read, as it is loaded: padding and all behind it, and records without text behind the last with
// text, are left over from a longer version.
struct ChainReader::Taking {
    bool begun = false;
    bool live = false;       // some record of it is not flagged deleted
    bool lostFirst = false;  // its first record does not say that it is one
    bool mixed = false;      // some of its records are flagged deleted and others not
    bool spare = false;
    size_t emptyLines = 0;
    std::vector<FileAddress> held;  // flagged deleted, while no record of it has shown it to be live
};

ChainReader::ChainReader(FileAddress head, DamageLog& log, std::optional<End> end)
    : log_(log),
      end_(end),
      documentChain_(end.has_value()),
      visited_(head != 0 || end ? source_.limit() : 0),
      head_(head),
      next_(head),
      lastKept_(end ? kAnchorAddress : 0) {}

bool ChainReader::Next(SourceDocument& document) {
    for (;;) {
        document.lines.clear();
        const bool more = ReadDocument(document);
        if (!document.lines.empty()) {
            ++documentsRead_;
            return true;
        }
        if (!more) return false;
    }
}

// One document, to its last record: nothing when it is deleted. False when the chain has ended.
bool ChainReader::ReadDocument(SourceDocument& document) {
    Taking taking;
    while (std::exchange(currentIsPending_, false) || Advance()) {
        const Record& record = current_.record;
        if (record.HasMoved()) continue;
        const bool gap = std::exchange(followsGap_, false);
        if (taking.begun && (record.IsFirst() || gap)) {
            currentIsPending_ = true;
            followsGap_ = gap;  // for its own turn
            return true;
        }
        if (!taking.begun) {
            taking.begun = true;
            taking.lostFirst = !record.IsFirst() && !gap && !doc.header.IsOldLayout();
        }
        if (record.IsDeleted() && !taking.live) taking.held.push_back(address_);
        else Take(document, taking);
        if (record.IsLast()) return true;
    }
    return false;
}

// The current record, of a document that it shows to be live: what was held back of it comes first.
void ChainReader::Take(SourceDocument& document, Taking& taking) {
    const bool mixed = current_.record.IsDeleted() || !taking.held.empty();
    if (!std::exchange(taking.live, true) && taking.lostFirst) log_.LogDamage(strings::kInvalidFormat);
    if (mixed && !std::exchange(taking.mixed, true)) log_.LogDamage(strings::kInvalidFormat);
    if (!taking.held.empty()) TakeHeld(document, taking);

    const Record& record = current_.record;
    const bool open = !document.lines.empty();
    taking.spare = taking.spare || (open && record.filler);
    if (taking.spare) return;
    if (open && record.text.empty()) {
        ++taking.emptyLines;
    } else {
        document.lines.resize(document.lines.size() + std::exchange(taking.emptyLines, 0));
        TakeLines(document);
    }
}

// Read again, in their turn, and the current record after them.
void ChainReader::TakeHeld(SourceDocument& document, Taking& taking) {
    const FileAddress current = address_;
    for (const FileAddress held : std::exchange(taking.held, {})) {
        const std::optional<RecordSource::Found> found = source_.Read(held);
        if (!found) continue;
        address_ = held;
        current_ = *found;
        Take(document, taking);
    }
    address_ = current;
    current_ = *source_.Read(current);
}

void ChainReader::TakeLines(SourceDocument& document) {
    const Record& record = current_.record;
    const bool oldLayout = doc.header.IsOldLayout();
    if (document.lines.empty()) {
        document.address = address_;
        document.oldForm = oldLayout && record.flags & kRecordOldForm;
    }
    const bool sound = oldLayout ? SplitRecordLines(OemRecordToAnsi(record.text), {}, document.lines)
                                 : SplitRecordLines(record.text, record.groups, document.lines);
    if (!sound || !current_.sound) log_.LogDamage(strings::kInvalidFormat);
}

// On to the chain's next record, if it has one.
bool ChainReader::Advance() {
    while (!detour_.empty()) {
        const FileAddress address = detour_.back();
        detour_.pop_back();
        if (Visit(address)) return true;
    }
    if (FollowNextLink()) return true;
    if (end_ && MayHaveMissedRecords()) FindChainContinuation();
    end_.reset();
    while (!rescued_.empty()) {
        const Rescued rescued = rescued_.back();
        rescued_.pop_back();
        followsGap_ = rescued.followsGap;
        if (Visit(rescued.address)) return true;
    }
    return false;
}

bool ChainReader::FollowNextLink() {
    const FileAddress link = std::exchange(next_, 0);
    if (link == 0) return false;
    const FileAddress from = lastKept_;
    if (!source_.IsInFile(link) || visited_[link] || !Visit(link)) {
        log_.LogDamage(link >= source_.limit() ? strings::kCorruptedLink : strings::kInvalidLink);
        broken_ = true;
        return false;
    }
    next_ = current_.record.next;
    const FileAddress previous = current_.record.previous;
    if (!documentChain_ || doc.header.IsOldLayout() || current_.record.HasMoved() || previous == from) return true;
    if (IsHalfWrittenOldPlace(current_.record, from)) {
        lastKept_ = from;
        return FollowNextLink();
    }
    if (LinksBackTo(previous, from)) {
        current_ = *source_.Read(link);
        return true;
    }
    strayed_ = true;
    if (!TakeDetour(previous, from)) {
        current_ = *source_.Read(link);
        return true;
    }
    return Advance();
}

// Whether the link back names the place that the record in front has left, or the outdated copy of that record: a
// move that was cut off leaves the record behind it naming the place it left.
bool ChainReader::LinksBackTo(FileAddress previous, FileAddress from) {
    const std::optional<RecordSource::Found> found = source_.IsInFile(previous) ? source_.Read(previous) : std::nullopt;
    if (!found) return false;
    // A filler's head without its padding leads on to the new place all the same.
    const RecordHead& head = found->record;
    if ((head.HasMoved() || head.previous == 0) && head.next == from) return true;
    return !head.HasMoved() && ReplacementOf(previous) == from;
}

// The record that has taken the place of an outdated copy at `at`. A move writes the record anew at the end of the
// file, with the links of the old, and then makes the links of its neighbours name it; cut off in between, one of the
// two copies is named by the next link of the record in front of both and the other by the link back of the record
// behind. The copy that the record in front names, and that names it back, is the one in the chain: that pair agrees.
// So `at` is outdated when the record that its link back names leads by its next link to another record with the same
// links as `at`.
std::optional<FileAddress> ChainReader::ReplacementOf(FileAddress at) {
    const std::optional<RecordSource::Found> found = source_.Read(at);
    if (!found || found->record.HasMoved()) return std::nullopt;
    const FileAddress previous = found->record.previous, following = found->record.next;
    const std::optional<FileAddress> next = NextLinkOf(previous);
    if (!next || *next == at || !source_.IsInFile(*next)) return std::nullopt;
    const std::optional<RecordSource::Found> other = source_.Read(*next);
    if (!other || other->record.HasMoved() || other->record.previous != previous || other->record.next != following)
        return std::nullopt;
    return *next;
}

// The next link of the record at `at`, the anchor's as the header has it.
std::optional<FileAddress> ChainReader::NextLinkOf(FileAddress at) {
    if (at == kAnchorAddress && documentChain_) return head_;
    const std::optional<RecordSource::Found> found = source_.IsInFile(at) ? source_.Read(at) : std::nullopt;
    if (!found || found->record.HasMoved()) return std::nullopt;
    return found->record.next;
}

// A record that the walk reached from `from`, whose head says that it is the place a record has left but whose text
// is not all padding yet: a move cut off while it wrote the old place. It names the new place, which links back to
// `from`. No record of the document chain links back to nothing.
bool ChainReader::IsHalfWrittenOldPlace(const RecordHead& head, FileAddress from) {
    if (head.previous != 0 || head.next == 0 || !head.IsLast() || !source_.IsInFile(head.next)) return false;
    const FileAddress next = head.next;
    const std::optional<RecordSource::Found> found = source_.Read(next);
    return found && !found->record.HasMoved() && found->record.previous == from;
}

// A next link that passes records over is met at the record that it leads to, whose link back names another. When the
// links back lead from there, through records not read yet, to the one that the walk came from, those are the records
// passed over: they are taken in their place, in front of it. Otherwise a record inside a document is given the
// records in front of it back to the document's first, so that the document stays whole; the others are left for the
// walk back from the tail.
bool ChainReader::TakeDetour(FileAddress previous, FileAddress from) {
    if (explored_.empty()) explored_.resize(source_.limit());
    const bool insideDocument = !current_.record.IsFirst();
    std::vector<FileAddress> passed;  // the last first
    std::optional<size_t> documentStart;
    for (FileAddress at = previous; at != from;) {
        // What was explored once, and led nowhere, would lead nowhere again.
        const std::optional<RecordSource::Found> found =
            source_.IsInFile(at) && !visited_[at] && !explored_[at] ? source_.Read(at) : std::nullopt;
        if (!found || found->record.HasMoved()) {
            if (!insideDocument || !documentStart) return false;
            passed.resize(*documentStart + 1);
            break;
        }
        explored_[at] = true;
        passed.push_back(at);
        if (found->record.IsFirst() && !documentStart) documentStart = passed.size() - 1;
        at = found->record.previous;
    }
    detour_.push_back(address_);
    for (const FileAddress at : passed) {
        visited_[at] = true;
        detour_.push_back(at);
    }
    log_.LogDamage(strings::kCorruptedLink);
    log_.LogDamage(fmt::format(strings::kFoundByLinksBack, passed.size()));
    return true;
}

bool ChainReader::Visit(FileAddress address) {
    const std::optional<RecordSource::Found> found = source_.Read(address);
    if (!found) return false;
    visited_[address] = true;
    address_ = address;
    if (!found->record.HasMoved()) lastKept_ = address;
    current_ = *found;
    return true;
}

// A chain that is whole is not searched from its tail, which after a crash may name a record's outdated copy.
bool ChainReader::MayHaveMissedRecords() const {
    const bool endsInsideDocument = !current_.record.IsLast();
    return broken_ || strayed_ || endsInsideDocument || end_->documents == 0 || documentsRead_ < end_->documents;
}

// Each record that the links back reach from the tail and the copy has not read comes behind all that it has, in chain
// order. A head that names a later record than the chain's first leaves the records in front of it behind, which its
// own link back leads to: they come after all the others, in their order.
void ChainReader::FindChainContinuation() {
    std::vector<bool> walked(source_.limit());
    std::vector<Rescued> inFront;
    WalkBack(end_->tail, walked, rescued_);
    WalkBack(head_, walked, inFront);
    rescued_.insert(rescued_.begin(), inFront.begin(), inFront.end());

    FileAddress before = lastKept_;
    for (auto rescued = rescued_.rbegin(); rescued != rescued_.rend(); ++rescued) {
        rescued->followsGap = rescued->back != before;
        before = rescued->address;
    }
    if (!broken_ && (!rescued_.empty() || !current_.record.IsLast())) log_.LogDamage(strings::kCorruptedLink);
    if (!rescued_.empty()) log_.LogDamage(fmt::format(strings::kFoundByLinksBack, rescued_.size()));
}

// Along the links back from `at`, through the records read already as through the others, as far as they lead: each
// record not read yet, the last first, with the record that its link back leads to.
void ChainReader::WalkBack(FileAddress at, std::vector<bool>& walked, std::vector<Rescued>& found) {
    std::optional<size_t> waiting;  // for the record that its link back leads to
    while (source_.IsInFile(at) && !walked[at]) {
        const std::optional<RecordSource::Found> record = source_.Read(at);
        if (!record) break;
        walked[at] = true;
        if (record->record.HasMoved()) {
            at = record->record.next;
            continue;
        }
        const FileAddress previous = record->record.previous;
        if (const std::optional<FileAddress> replacement = ReplacementOf(at)) {
            at = *replacement;
            continue;
        }
        if (waiting) found[*std::exchange(waiting, std::nullopt)].back = at;
        if (!visited_[at]) {
            visited_[at] = true;
            found.push_back({at});
            waiting = found.size() - 1;
        }
        at = previous;
    }
    if (waiting) found[*waiting].back = at;
}

}  // namespace rebuild
