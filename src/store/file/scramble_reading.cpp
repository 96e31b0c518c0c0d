/*
 * Reads the file under both guesses, plain and scrambled, and counts what makes sense in each.
 * Every Reading decodes its own copy of the header with the flag set to its guess, tests the
 * anchor in the header block and walks the first records of three chains. The higher count wins; a
 * tie falls back on the flag's lowest bit.
 */
#include "store/file/scramble_reading.h"

#include <algorithm>
#include <string>

#include "base/bytes.h"
#include "store/file/record.h"
#include "store/file/text_primitives.h"

namespace {

constexpr int kRecordsTried = 4;  // of each chain

class Reading {
  public:
    Reading(const File& file, HeaderBytes bytes, bool scrambled)
        : file_(file), length_(static_cast<FileAddress>(std::min(file.Size(), kMaxFileSize))), scrambled_(scrambled) {
        // `bytes` is a copy, so the caller's block keeps its damaged flag, which TellScrambling
        // still needs for a tie.
        bytes[kScrambleFlagOffset] = scrambled;
        header_ = DecodeFileHeader(bytes);
    }

    // How many of the heads and records tried are sound.
    int CountSound() {
        int sound = AnchorIsSound();
        // The count is at most 13: one for the anchor and four for each of three chains.
        for (const FileAddress head : {header_.firstRecord, header_.entryFormChain, header_.reportChain})
            sound += CountSoundRecords(head);
        return sound;
    }

  private:
    // Its head lies in the header block, unscrambled there as this reading has it.
    bool AnchorIsSound() const {
        const char* anchor = &header_.stored[kAnchorAddress];
        return GetU32(anchor + kPreviousLinkOffset) == 0 && anchor[kFlagsOffset] == kWholeDocument &&
               anchor[kRecordHeadSize] == 0 && IsLink(header_.firstRecord);
    }

    bool IsLink(FileAddress link) const { return link == 0 || link == kAnchorAddress || IsRecord(link); }
    bool IsRecord(FileAddress address) const { return address >= kFileHeaderSize && address < length_; }

    int CountSoundRecords(FileAddress address) const {
        int sound = 0;
        std::string bytes;
        for (; sound < kRecordsTried && IsRecord(address); ++sound) {
            bytes.resize(kMaxRecordSize);
            const std::optional<size_t> count = file_.ReadAt(address, bytes);
            if (!count) break;
            bytes.resize(*count);
            // The key starts from the record's own address, so this must come before parsing.
            if (scrambled_) ScrambleBytes(bytes, address);
            Record record;
            if (ParseRecord(bytes, header_.IsOldLayout(), record) != RecordState::kSound) break;
            // Leaving here skips the loop's increment: a record that parses but has a wild link
            // does not count.
            if (!IsLink(record.next) || !IsLink(record.previous)) break;
            address = record.next;
        }
        return sound;
    }

    const File& file_;
    FileAddress length_;
    bool scrambled_;
    FileHeader header_;
};

}  // namespace

bool TellScrambling(const File& file, const HeaderBytes& bytes) {
    const int plain = Reading(file, bytes, false).CountSound();
    const int scrambled = Reading(file, bytes, true).CountSound();
    if (plain != scrambled) return scrambled > plain;
    return bytes[kScrambleFlagOffset] & 1;
}
