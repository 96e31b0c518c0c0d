#pragma once

#include <string>
#include <vector>

struct FieldNameCount {
    std::string name;  // with its field character
    int count = 0;
    bool operator==(const FieldNameCount&) const = default;
};

// The field names used in the file's first `documentLimit` documents, in the order of their first use.
std::vector<FieldNameCount> CountFieldNames(int documentLimit);

// Automatic Field Recognition. True when an entry form was made.
bool RunFieldRecognitionDialog();
