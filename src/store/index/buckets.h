#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/file.h"
#include "store/file/file_header.h"

// The data file of the word index: for each word a list of buckets that hold the addresses of its documents.

// Builds the file in memory. A word is known by the address of its head bucket, which never moves.
class BucketBuilder {
  public:
    BucketBuilder();

    uint32_t NewIndexBucket(FileAddress document);

    // Documents come one after the other, and each is entered once for a word.
    void AddToIndexBucket(uint32_t head, FileAddress document);

    const std::string& Image() const { return image_; }

  private:
    std::string image_;
};

// Whether the file begins as a data file does.
bool IsBucketFile(const File& file);

// The documents of a word, in no order. Nothing when its buckets are damaged.
std::optional<std::vector<FileAddress>> ReadIndexBuckets(const File& file, uint32_t head);
