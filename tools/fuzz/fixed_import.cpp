// Fixed-position files: the first byte is the record length (0 for a record a line), the rest the file.

#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/parsers/plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text = DecodeImportText({reinterpret_cast<const char*>(data) + 1, size - 1}, LegacyCharset::kDos);
    FixedRecords records(text, data[0]);
    for (bool first = true; const std::optional<std::string_view> record = records.Next(); first = false) {
        if (!first) continue;
        const std::string sample = BuildFixedSample(*record);
        for (const MarkedField& field : ParseFixedSample(sample))
            WithoutControls(record->substr(std::min(field.start, record->size()), field.text.size()));
        WithoutBrackets(sample);
        ParseFixedSample(*record);
    }
    return 0;
}
