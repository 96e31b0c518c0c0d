#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// dBASE III and IV tables, and their memo files.

// How values are written in documents.
struct DbaseStyle {
    char fieldMark = '[';
    char dateSeparator = '/';
    uint8_t dateOrder = 0;  // a header::DateOrder
    char decimalSeparator = '.';
    char thousandsSeparator = ',';  // 0 for none
};

class MemoFile {
  public:
    enum Kind { kDbt, kFpt };

    MemoFile() = default;
    MemoFile(std::string_view bytes, Kind kind);

    // As stored. Nothing when the block lies outside the file.
    std::optional<std::string_view> Read(uint32_t block) const;

  private:
    enum class Layout { kDbase3, kDbase4, kFoxPro };

    std::string_view bytes_;
    Layout layout_ = Layout::kDbase3;
    uint64_t blockSize_ = 512;
};

class DbaseTable {
  public:
    enum class Fault { kNone, kVersion, kEncrypted, kLayout };

    explicit DbaseTable(std::string_view bytes);

    // With a fault the table has no records.
    Fault HeaderFault() const { return fault_; }
    bool HasMemoFile() const { return hasMemoFile_; }
    std::vector<std::string> FieldNames() const;

    // The next record that is not deleted, as the lines of its document. False after the last.
    bool Next(const MemoFile& memos, const DbaseStyle& style, std::vector<std::string>& lines);

    size_t Position() const { return reader_.Position(); }

    // Whether records or memos that the table names have turned out to be missing.
    bool IsDamaged() const { return !reader_.Ok() || memoMissing_; }

  private:
    struct Field {
        std::string name;
        char type;
        size_t length;
    };

    Fault ReadHeader();
    bool ReadFields(std::string_view descriptors);
    std::string FormatValue(const Field& field, std::string_view stored, const MemoFile& memos,
                            const DbaseStyle& style);
    std::string FormatMemo(std::string_view blockNumber, const MemoFile& memos);
    std::string ToText(std::string_view stored) const;

    ByteReader reader_;
    std::vector<Field> fields_;
    uint32_t recordsLeft_ = 0;
    size_t recordLength_ = 0;
    bool hasMemoFile_ = false;
    bool windowsCharset_ = false;
    bool memoMissing_ = false;
    Fault fault_ = Fault::kNone;
};
