/*
 * Keeps one stretch of the current file in memory; a length_ of 0 means that nothing is held,
 * whatever bytes_ still contains.
 */
#include "store/file/record_cache.h"

#include <algorithm>

#include "store/file/block_io.h"
#include "store/lines/document_state.h"

std::string_view RecordCache::Load(FileAddress address, size_t count) {
    Empty();  // in case the read unwinds
    start_ = address;
    length_ = ReadBlockAt(address, std::span(bytes_).first(count));
    return CachePointer(address);
}

void RecordCache::Patch(FileAddress address, std::string_view bytes) {
    const size_t windowEnd = start_ + length_;
    const size_t first = std::max(address, start_);
    const size_t end = std::min(address + bytes.size(), start_ + kCapacity);
    // A write starting beyond windowEnd would leave a gap of unread bytes, one starting right at
    // it does not: 20 bytes at 1090 lengthen a window from 1000 to 1100 up to 1110.
    if (length_ == 0 || first > windowEnd || first >= end) return;
    bytes.copy(&bytes_[first - start_], end - first, first - address);
    length_ = std::max(windowEnd, end) - start_;
}

void RecordCache::CutBehind(std::string_view text) {
    bytes_[text.data() + text.size() - bytes_.data()] = 0;
    // The file may hold another byte where the 0 now stands, so the window must not serve it
    // again.
    Empty();
}

void RecordCache::Wipe() {
    bytes_.fill(0);
    Empty();
}

RecordCache& CurrentRecordCache() {
    if (!doc.recordCache) doc.recordCache = std::make_shared<RecordCache>();
    return *doc.recordCache;
}
