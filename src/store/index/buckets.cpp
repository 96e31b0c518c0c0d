/*
 * Keeps a linked list of 20-byte buckets for each word, with four document addresses to a bucket,
 * and reads such a list back from a file. Buckets are known by their future file address, which
 * BucketAt turns into a place in the pieces. New documents enter the head bucket; when it is full,
 * its contents move to a new bucket at the end and the head starts afresh with a link to that one.
 */
#include "store/index/buckets.h"

#include <algorithm>
#include <array>

#include "base/bytes.h"

namespace {

// The length is given because the signature contains zero bytes, and the view would otherwise end
// at the first.
constexpr std::string_view kSignature("\x87\xD6\x12\0\1\0\0\0\4\0\0\0", 12);

// A bucket is the address of the one with the word's older documents, then the slots. Free slots are 0 and come last.
constexpr size_t kSlotSize = sizeof(FileAddress), kFirstSlot = 4, kBucketSize = 20;

}  // namespace

// About a megabyte.
constexpr size_t kBucketsPerPiece = 52'428;

BucketBuilder::BucketBuilder() : header_(kSignature) {}

uint64_t BucketBuilder::Size() const {
    return header_.size() +
           (pieces_.empty() ? 0 : (pieces_.size() - 1) * kBucketsPerPiece * kBucketSize + pieces_.back().size());
}

char* BucketBuilder::BucketAt(uint32_t address) {
    // A full piece holds 1,048,560 bytes, so address 1,048,572 is bucket 52,428, the first one of
    // the second piece.
    const size_t bucket = (address - kSignature.size()) / kBucketSize;
    return &pieces_[bucket / kBucketsPerPiece][bucket % kBucketsPerPiece * kBucketSize];
}

uint32_t BucketBuilder::NewIndexBucket(FileAddress document) {
    // Taken before the bucket is appended, the size is the address at which it will lie.
    const auto address = static_cast<uint32_t>(Size());
    if (pieces_.empty() || pieces_.back().size() == kBucketsPerPiece * kBucketSize) {
        pieces_.emplace_back();
        pieces_.back().reserve(kBucketsPerPiece * kBucketSize);
    }
    pieces_.back().append(kBucketSize, '\0');
    PutU32(BucketAt(address) + kFirstSlot, document);
    return address;
}

void BucketBuilder::AddToIndexBucket(uint32_t head, FileAddress document) {
    char* bucket = BucketAt(head);
    for (size_t slot = kFirstSlot; slot < kBucketSize; slot += kSlotSize) {
        if (GetU32(bucket + slot) == 0) return PutU32(bucket + slot, document);
    }
    std::array<char, kBucketSize> full;
    // The link is copied along with the slots, so the new bucket leads on to the older ones. A
    // fifth document thus leaves four in the new bucket and itself alone in the head.
    std::copy_n(bucket, kBucketSize, full.begin());
    const uint32_t older = NewIndexBucket(0);
    std::copy(full.begin(), full.end(), BucketAt(older));
    bucket = BucketAt(head);  // the new bucket may have begun a piece, which moves none
    std::fill_n(bucket, kBucketSize, '\0');
    PutU32(bucket, older);
    PutU32(bucket + kFirstSlot, document);
}

bool BucketBuilder::TakeImage(const std::function<bool(std::string_view piece)>& take) {
    if (!take(header_)) return false;
    for (std::string& piece : pieces_) {
        if (!take(piece)) return false;
        std::string().swap(piece);
    }
    pieces_.clear();
    return true;
}

std::string BucketBuilder::Image() const {
    std::string image = header_;
    for (const std::string& piece : pieces_) image += piece;
    return image;
}

bool IsBucketFile(const File& file) {
    std::string start(kSignature.size(), '\0');
    return file.ReadAt(0, start) == start.size() && start == kSignature;
}

std::optional<std::vector<FileAddress>> ReadIndexBuckets(const File& file, uint32_t head) {
    std::vector<FileAddress> documents;
    std::array<char, kBucketSize> bucket;
    // Behind the head each bucket is older than the one before, and so lies in front of it: a sound list cannot loop.
    uint32_t bound = UINT32_MAX;
    for (uint32_t address = head;;) {
        if (address % kBucketSize != kSignature.size() || file.ReadAt(address, bucket) != bucket.size()) return {};
        // The builder never leaves a bucket without a document, so an empty first slot means
        // damage.
        if (GetU32(&bucket[kFirstSlot]) == 0) return {};
        for (size_t slot = kFirstSlot; slot < kBucketSize && GetU32(&bucket[slot]) != 0; slot += kSlotSize)
            documents.push_back(GetU32(&bucket[slot]));

        address = GetU32(bucket.data());
        if (address == 0) return documents;
        // A head at 12 that overflowed twice is read as 12, 52, 32. The first link may point
        // forward, hence the bound starts at the maximum.
        if (address >= bound) return {};
        bound = address;
    }
}
