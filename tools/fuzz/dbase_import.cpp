// dBASE tables with their memo files: the table, then "@@@@" and the memo file, whose first byte chooses its kind.

#include "harness.h"
#include "transfer/import/parsers/dbase_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [table, memo] = SplitInput(data, size);
    const MemoFile memos =
        memo.empty() ? MemoFile() : MemoFile(memo.substr(1), memo[0] & 1 ? MemoFile::kFpt : MemoFile::kDbt);
    DbaseTable reader(table);
    if (reader.HeaderFault() != DbaseTable::Fault::kNone) return 0;
    reader.FieldNames();
    std::vector<std::string> lines;
    while (reader.Next(memos, {}, lines)) continue;
    reader.IsDamaged();
    return 0;
}
