#pragma once

#include <string>
#include <vector>

#include "base/path.h"
#include "transfer/formats.h"

constexpr char kEveryDocumentRequest[] = ":";

// What an export takes. For the whole file, a selection and a report, pRequestText names the documents.
enum class ExportScope { kCurrent, kFile, kTagged, kSelected, kReport };

struct ExportJob {
    ExportScope scope;
    Path target;
    FormatIndex format = FormatIndex::kText;
    bool append = false;
    std::vector<std::string> fields;  // chosen for a comma or tab export; empty: all of the entry form's

    bool NeedsConverter() const { return format >= FormatIndex::kWinWord6 && format != FormatIndex::kDocumentFile; }

    // Only these can go to a document file or a table of fields.
    bool TakesManyDocuments() const { return scope == ExportScope::kFile || scope == ExportScope::kSelected; }
};

constexpr bool IsTableFormat(FormatIndex format) {
    return format == FormatIndex::kCommaSeparated || format == FormatIndex::kTabDelimited;
}
