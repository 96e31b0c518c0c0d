// CompuServe Information Manager files: the file, then "@@@@" and the content of every file that it names.

#include "harness.h"
#include "transfer/import/parsers/cim_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto parts = SplitInput(data, size);
    ParseCimFile(parts.first, {}, [&](std::string_view) { return std::optional<std::string>(parts.second); });
    return 0;
}
