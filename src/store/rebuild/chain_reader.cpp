#include "store/rebuild/chain_reader.h"

#include <algorithm>
#include <utility>

#include "store/lines/document_state.h"
#include "store/lines/record_text.h"
#include "store/rebuild/strings.h"

namespace rebuild {

void AddressSet::Insert(FileAddress address) {
    const size_t page = address >> kPageBits;
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<std::bitset<size_t{1} << kPageBits>>();
    pages_[page]->set(address & kInPage);
}

ChainReader::ChainReader(FileAddress head, DamageLog& log, std::optional<End> end)
    : log_(log), end_(end), head_(head), next_(head) {}

bool ChainReader::Next(SourceDocument& document) {
    document.lines.clear();
    // As the document is loaded: padding and all behind it, and records without text behind the last with text, are
    // left over from a longer version.
    bool spare = false;
    size_t emptyLines = 0;
    while (std::exchange(currentIsPending_, false) || Advance()) {
        const Record& record = current_.record;
        if (record.HasMoved()) continue;
        const bool open = !document.lines.empty();
        const bool gap = std::exchange(followsGap_, false);
        if (open && (record.IsFirst() || record.IsDeleted() || gap)) {
            currentIsPending_ = true;
            followsGap_ = gap;  // for its own turn
            break;
        }
        if (record.IsDeleted()) continue;
        // What lost its "first" flag is brought back as a document all the same, but it is damage.
        if (!open && !record.IsFirst() && !gap && !doc.header.IsOldLayout()) log_.LogDamage(strings::kInvalidFormat);

        spare = spare || (open && record.filler);
        if (open && !spare && record.text.empty()) {
            ++emptyLines;
        } else if (!spare) {
            document.lines.resize(document.lines.size() + std::exchange(emptyLines, 0));
            TakeLines(document);
        }
        if (record.IsLast()) break;
    }
    documentsRead_ += !document.lines.empty();
    return !document.lines.empty();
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
    if (FollowNextLink()) return true;
    if (end_ && MayHaveMissedRecords()) FindChainContinuation();
    end_.reset();
    if (rescued_.empty()) return false;
    const FileAddress address = rescued_.back();
    rescued_.pop_back();
    return Visit(address);
}

bool ChainReader::FollowNextLink() {
    const FileAddress link = std::exchange(next_, 0);
    if (link == 0) return false;
    if (!source_.IsInFile(link) || visited_.Contains(link) || !Visit(link)) {
        log_.LogDamage(link >= source_.limit() ? strings::kCorruptedLink : strings::kInvalidLink);
        broken_ = true;
        return false;
    }
    next_ = current_.record.next;
    return true;
}

bool ChainReader::Visit(FileAddress address) {
    const std::optional<RecordSource::Found> found = source_.Read(address);
    if (!found) return false;
    visited_.Insert(address);
    address_ = address;
    current_ = *found;
    return true;
}

// A chain that is whole is not searched from its tail, which after a crash may name a record's outdated copy.
bool ChainReader::MayHaveMissedRecords() const {
    const bool endsInsideDocument = !current_.record.IsLast();
    return broken_ || endsInsideDocument || end_->documents == 0 || documentsRead_ < end_->documents;
}

void ChainReader::FindChainContinuation() {
    FileAddress address = end_->tail;
    while (source_.IsInFile(address) && !visited_.Contains(address)) {
        const std::optional<RecordSource::Found> found = source_.Read(address);
        if (!found) break;
        visited_.Insert(address);
        rescued_.push_back(address);
        address = found->record.HasMoved() ? found->record.next : found->record.previous;
    }
    followsGap_ = address != address_;
    RescueInFrontOfHead();
    if (!broken_ && (!rescued_.empty() || !current_.record.IsLast())) log_.LogDamage(strings::kCorruptedLink);
}

// A head that names a later record than the chain's first leaves the records in front of it behind: the first one met
// leads back to them. They come after all the others, in their order.
void ChainReader::RescueInFrontOfHead() {
    std::vector<FileAddress> inFront;  // last first
    std::optional<RecordSource::Found> found = source_.IsInFile(head_) ? source_.Read(head_) : std::nullopt;
    for (FileAddress address = found ? found->record.previous : 0;
         source_.IsInFile(address) && !visited_.Contains(address);) {
        found = source_.Read(address);
        if (!found) break;
        visited_.Insert(address);
        inFront.push_back(address);
        address = found->record.previous;
    }
    rescued_.insert(rescued_.begin(), inFront.begin(), inFront.end());
}

}  // namespace rebuild
