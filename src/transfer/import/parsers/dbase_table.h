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
    // Why a table is refused: the first of its checks that failed.
    enum class Fault {
        kNone,
        kVersion,  // dBASE II
        kEncrypted,
        kHeaderCut,     // the file ends before its header does
        kNoFields,      // the header length leaves no descriptor, or the first is the end mark
        kFieldType,     // a type that is not read
        kFieldLength,   // a date or memo field of another length than its type takes
        kRecordLength,  // shorter than the fields take
    };

    // What the fault concerns.
    struct FaultSubject {
        std::string field;    // kFieldType, kFieldLength
        char type = 0;        // of that field
        size_t length = 0;    // of that field; of the header for kNoFields; of a record for kRecordLength
        size_t expected = 0;  // what the field's type takes; what the fields take of a record
    };

    explicit DbaseTable(std::string_view bytes);

    // With a fault the table has no records.
    Fault HeaderFault() const { return fault_; }
    const FaultSubject& HeaderFaultSubject() const { return faultSubject_; }

    // The first byte, which tells the program and version that wrote it. The known ones are those of dBASE III, III+
    // and IV and of FoxPro; a table with another may still be read when its layout is sound.
    uint8_t Version() const { return version_; }
    bool IsKnownVersion() const;

    bool HasMemoFile() const { return hasMemoFile_; }
    std::vector<std::string> FieldNames() const;

    // The next record that is not deleted, as the lines of its document. False after the last.
    bool Next(const MemoFile& memos, const DbaseStyle& style, std::vector<std::string>& lines);

    size_t Position() const { return reader_.Position(); }

    // Whether records or memos that the table names have turned out to be missing.
    bool IsDamaged() const { return IsCut() || memoMissing_; }
    bool IsCut() const { return !reader_.Ok(); }  // the table ends inside a record
    bool HasMissingMemos() const { return memoMissing_; }

  private:
    struct Field {
        std::string name;
        char type;
        size_t length;
    };

    Fault ReadHeader();
    Fault ReadFields(std::string_view descriptors);
    std::string FormatValue(const Field& field, std::string_view stored, const MemoFile& memos,
                            const DbaseStyle& style);
    std::string ReadDbtMemo(std::string_view blockNumber, const MemoFile& memos);
    std::string ToText(std::string_view stored) const;

    ByteReader reader_;
    std::vector<Field> fields_;
    uint32_t recordsLeft_ = 0;
    size_t recordLength_ = 0;
    bool hasMemoFile_ = false;
    bool windowsCharset_ = false;
    bool memoMissing_ = false;
    uint8_t version_ = 0;
    Fault fault_ = Fault::kNone;
    FaultSubject faultSubject_;
};
