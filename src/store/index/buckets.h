#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"
#include "store/file/file_header.h"

// The data file of the word index: for each word a list of buckets that hold the addresses of its documents.

// Builds the file in memory, in pieces of a fixed size, so that a large one never moves as it grows. A word is known by
// the address of its head bucket, which never moves either.
class BucketBuilder {
  public:
    BucketBuilder();

    uint32_t NewIndexBucket(FileAddress document);

    // Documents come one after the other, and each is entered once for a word.
    void AddToIndexBucket(uint32_t head, FileAddress document);

    uint64_t Size() const;
    // The bytes of the file in order, a piece at a time, each let go once `take` has it: the builder is empty then.
    // False as soon as `take` is.
    bool TakeImage(const std::function<bool(std::string_view piece)>& take);
    std::string Image() const;  // all at once

  private:
    char* BucketAt(uint32_t address);

    std::string header_;
    std::vector<std::string> pieces_;  // of kBucketsPerPiece buckets each but the last
};

// Whether the file begins as a data file does.
bool IsBucketFile(const File& file);

// The documents of a word, in no order. Nothing when its buckets are damaged.
std::optional<std::vector<FileAddress>> ReadIndexBuckets(const File& file, uint32_t head);
