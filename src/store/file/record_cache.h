#pragma once

#include <array>
#include <string_view>

#include "store/file/file_header.h"

// A window on a document file, held unscrambled. It never holds anything that the file does not.
class RecordCache {
  public:
    static constexpr size_t kCapacity = 20 * 1024;

    // The bytes held from that address on; none when it lies outside the window.
    std::string_view CachePointer(FileAddress address) const {
        const size_t offset = static_cast<FileAddress>(address - start_);
        return offset < length_ ? std::string_view(&bytes_[offset], length_ - offset) : std::string_view();
    }

    // Moves the window to the address and fills it with up to `count` bytes of the current file.
    std::string_view Load(FileAddress address, size_t count);

    // Takes in bytes that were written to the file. Those that continue the window lengthen it while it has room.
    void Patch(FileAddress address, std::string_view bytes);

    // Both leave the views handed out readable. CutBehind also puts a 0 behind `text`, which lies in the window.
    void Empty() { length_ = 0; }
    void CutBehind(std::string_view text);

    // Leaves nothing of a scrambled file's text in memory.
    void Wipe();

  private:
    FileAddress start_ = 0;
    size_t length_ = 0;
    std::array<char, kCapacity + 1> bytes_{};
};

// The current file's.
RecordCache& CurrentRecordCache();
