#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

struct SortedDocument {
    uint32_t address;  // of its first record
    uint32_t number;
};

struct SortKeyRecord {
    SortedDocument document;
    std::string_view key;
};

// The stored form, in memory and in the work file alike: address, number and key length as 32 bits each, then the key.
void AppendSortKeyRecord(std::string& to, const SortKeyRecord& record);

// Nothing unless `bytes` begin with a whole record.
std::optional<SortKeyRecord> ParseSortKeyRecord(std::string_view bytes);

// Work files are written and read in pieces of this size.
constexpr size_t kSortBlockSize = 64 << 10;

// Reads one sorted run of a work file through a buffer of its own.
class SortRunReader {
  public:
    SortRunReader(File file, uint64_t start, uint64_t end) : file_(std::move(file)), position_(start), end_(end) {}

    // To the first record, then to the next. False when the file could not be read.
    [[nodiscard]] bool Advance();

    // Nothing at the end of the run.
    std::optional<SortKeyRecord> Current() const;

  private:
    File file_;
    uint64_t position_, end_;
    std::string buffer_;
    size_t at_ = 0;
};
