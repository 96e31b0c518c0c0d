#include "store/file/undo_log.h"

#include <tuple>

#include "store/file/block_io.h"
#include "store/lines/document_state.h"

size_t UndoLog::Begin() {
    ++openUpdates_;
    return entries_.size();
}

void UndoLog::End() {
    if (--openUpdates_ > 0) return;
    entries_.clear();
    bytes_.clear();
    changeMarked_ = false;
}

namespace {

void MarkChangeUnderway() {
    constexpr char kUnderway = 1;
    WriteFileBlock(kChangeUnderwayOffset, {&kUnderway, 1});
}

}  // namespace

void UndoLog::Save(FileAddress address, size_t count) {
    if (openUpdates_ == 0) return;
    // A change within the header is a single write, which is whole or not there.
    if (!changeMarked_ && doc.fSharedOpen && address >= kFileHeaderSize) {
        changeMarked_ = true;
        markEntry_ = entries_.size();
        MarkChangeUnderway();  // which comes back here for the marked byte
    }
    buffer_.resize(count);
    const size_t present = ReadFileBlock(address, buffer_);
    entries_.push_back({address, bytes_.size()});
    bytes_.append(buffer_, 0, present);
}

void UndoLog::UndoTo(size_t mark, const File& file) {
    for (; entries_.size() > mark; entries_.pop_back()) {
        const Entry& entry = entries_.back();
        std::ignore = file.WriteAt(entry.address, std::string_view(bytes_).substr(entry.offset));
        bytes_.resize(entry.offset);
    }
    // An inner update that failed has taken the mark back with its own writes: the next write marks again.
    if (entries_.size() <= markEntry_) changeMarked_ = false;
}
