#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A column of a delimited or fixed-position file.
struct FieldDefinition {
    std::string name;
    std::string sample;  // its text in the file's first record
    size_t column = 0;   // delimited: its number, from 0; fixed: where it starts, with the sample's length as its width
};

// In the order of the documents' lines.
using FieldTable = std::vector<FieldDefinition>;
