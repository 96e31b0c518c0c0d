#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "transfer/import/field_table.h"

// What the user tells about a fixed-position file.

struct FixedImportSettings {
    size_t recordLength = 0;  // 0: each line is a record
    size_t leadingBytes = 0;
};

FixedImportSettings AskFixedImportSettings();

// Parse Fields: lets the user mark the fields in the file's first record. Nothing when cancelled.
std::optional<FieldTable> RunParseFields(std::string_view record);
