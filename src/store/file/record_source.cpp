#include "store/file/record_source.h"

#include <algorithm>

#include "store/file/block_io.h"
#include "store/lines/document_state.h"

namespace {

constexpr size_t kSmallestWindow = 2 * kMaxRecordSize, kLargestWindow = 256 * 1024;

}  // namespace

RecordSource::RecordSource()
    : limit_(static_cast<FileAddress>(std::min<uint64_t>(doc.header.nextFree, doc.hDocFile.Size()))) {}

// The window grows while the chain runs straight on, and starts small again after a jump. A chain that runs towards
// the file's start, as documents added at its top leave it, is read by windows that end where the last one began.
std::string_view RecordSource::BytesFrom(FileAddress address) {
    const size_t windowEnd = windowStart_ + window_.size();
    const bool inside = address >= windowStart_ && address <= windowEnd;
    const bool backwards = address < windowStart_ && windowStart_ - address <= kSmallestWindow;
    if (!inside || (windowEnd - address < kSmallestWindow / 2 && windowEnd < limit_)) {
        const size_t size = std::clamp(inside || backwards ? 2 * window_.size() : 0, kSmallestWindow, kLargestWindow);
        size_t start = address;
        if (backwards) {
            const size_t end = std::min<size_t>(limit_, size_t{address} + kSmallestWindow);
            start = std::max<size_t>(kFileHeaderSize, end > size ? end - size : 0);
        }
        window_.resize(std::min<size_t>(size, limit_ - start));
        window_.resize(ReadBlockAt(windowStart_ = static_cast<FileAddress>(start), window_));
    }
    return std::string_view(window_).substr(address - windowStart_);
}

std::optional<RecordSource::Found> RecordSource::Read(FileAddress address) {
    if (!IsInFile(address)) return {};
    const std::string_view bytes = BytesFrom(address);
    if (bytes.size() < kMinRecordSize) return {};
    Found found;
    found.sound = ParseRecord(bytes, doc.header.IsOldLayout(), found.record) == RecordState::kSound;

    // A link into the middle of a record finds text where the head should be.
    if (found.record.next >= limit_ && found.record.previous >= limit_ && bytes[kFlagsOffset] >= kLineEnd) return {};
    return found;
}
