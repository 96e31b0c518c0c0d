#include "store/file/undo_log.h"

#include <tuple>

#include "store/file/block_io.h"

size_t UndoLog::Begin() {
    ++openUpdates_;
    return entries_.size();
}

void UndoLog::End() {
    if (--openUpdates_ > 0) return;
    entries_.clear();
    bytes_.clear();
}

void UndoLog::Save(FileAddress address, size_t count) {
    if (openUpdates_ == 0) return;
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
}
