#include "store/index/buckets.h"

#include <array>

#include "base/bytes.h"

namespace {

constexpr std::string_view kSignature("\x87\xD6\x12\0\1\0\0\0\4\0\0\0", 12);

// A bucket is the address of the one with the word's older documents, then the slots. Free slots are 0 and come last.
constexpr size_t kSlotSize = sizeof(FileAddress), kFirstSlot = 4, kBucketSize = 20;

}  // namespace

BucketBuilder::BucketBuilder() : image_(kSignature) {}

uint32_t BucketBuilder::NewIndexBucket(FileAddress document) {
    const auto address = static_cast<uint32_t>(image_.size());
    image_.append(kBucketSize, '\0');
    PutU32(&image_[address + kFirstSlot], document);
    return address;
}

void BucketBuilder::AddToIndexBucket(uint32_t head, FileAddress document) {
    for (size_t slot = head + kFirstSlot; slot < head + kBucketSize; slot += kSlotSize) {
        if (GetU32(&image_[slot]) == 0) return PutU32(&image_[slot], document);
    }
    const auto older = static_cast<uint32_t>(image_.size());
    image_.append(image_, head, kBucketSize);
    image_.replace(head, kBucketSize, kBucketSize, '\0');
    PutU32(&image_[head], older);
    PutU32(&image_[head + kFirstSlot], document);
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
        if (GetU32(&bucket[kFirstSlot]) == 0) return {};
        for (size_t slot = kFirstSlot; slot < kBucketSize && GetU32(&bucket[slot]) != 0; slot += kSlotSize)
            documents.push_back(GetU32(&bucket[slot]));

        address = GetU32(bucket.data());
        if (address == 0) return documents;
        if (address >= bound) return {};
        bound = address;
    }
}
