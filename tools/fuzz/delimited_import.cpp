// Comma- and tab-delimited files.

#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/parsers/plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = DecodeImportText({reinterpret_cast<const char*>(data), size}, LegacyCharset::kDos);
    std::vector<std::string> values;
    // The decoded text is read twice, once with each separator, so one input tries both kinds of
    // row and needs no byte to choose between them.
    for (const char separator : {',', '\t'})
        for (DelimitedRows rows(text, separator); rows.Next(values);) continue;
    return 0;
}
