/*
 * Stores sort records as a fixed head followed by the key, and reads a run of them back block by
 * block. Current parses the record at at_ in the buffer without consuming it; Advance steps over
 * it and refills the buffer when no whole record is left.
 */
#include "search/sort/sort_run.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"

namespace {
constexpr size_t kNumberOffset = 4, kLengthOffset = 8, kHeadSize = 12;
}

void AppendSortKeyRecord(std::string& to, const SortKeyRecord& record) {
    char head[kHeadSize];
    PutU32(head, record.document.address);
    PutU32(head + kNumberOffset, record.document.number);
    PutU32(head + kLengthOffset, record.key.size());
    to.append(head, kHeadSize).append(record.key);
}

std::optional<SortKeyRecord> ParseSortKeyRecord(std::string_view bytes) {
    if (bytes.size() < kHeadSize) return std::nullopt;
    const size_t length = GetU32(&bytes[kLengthOffset]);
    // The head is subtracted from the size, already known to be large enough, rather than added to
    // a length read from the data.
    if (bytes.size() - kHeadSize < length) return std::nullopt;
    return SortKeyRecord{{GetU32(&bytes[0]), GetU32(&bytes[kNumberOffset])}, bytes.substr(kHeadSize, length)};
}

std::optional<SortKeyRecord> SortRunReader::Current() const {
    return ParseSortKeyRecord(std::string_view(buffer_).substr(at_));
}

bool SortRunReader::Advance() {
    if (const auto record = Current()) at_ += kHeadSize + record->key.size();
    // Loops because a record can be longer than one block. The consumed bytes are dropped and the
    // incomplete tail is kept in front of the new ones, so earlier key views end here.
    while (!Current() && position_ < end_) {
        buffer_.erase(0, std::exchange(at_, 0));
        const size_t kept = buffer_.size();
        const size_t count = std::min<uint64_t>(kSortBlockSize, end_ - position_);
        buffer_.resize(kept + count);
        if (file_.ReadAt(position_, std::span(buffer_).subspan(kept)) != count) return false;
        position_ += count;
    }
    return true;
}
