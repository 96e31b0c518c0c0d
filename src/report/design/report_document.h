#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/engine/request.h"
#include "store/file/file_header.h"
#include "store/lines/trailer.h"

// The reports of the current file. Each is a document of the report chain: a line with its name, the layout, a line of
// "^." and its settings, and a line for each request. Nothing here moves the file's position.
//
// A mail-merge letter is a report whose stored name begins with kLetterPrefix. While doc.fMailMerge is set these
// routines deal with letters only, and names are given without the prefix.

constexpr std::string_view kLetterPrefix = "~m";
constexpr std::string_view kSettingsMark = "^.";

struct ReportDocument {
    std::string name;
    std::vector<RecordLine> layout;
    std::string settings;  // as FormatFileFlagsText gives them
    RequestRows requests;  // these choose and order the documents
};

// In the order of the chain.
std::vector<std::string> ListReportNames();

// Where the report of exactly that name begins; 0 when there is none.
FileAddress FindReportAddress(std::string_view name);

// Looks up doc.szReportName, and keeps the outcome in doc.lReportAddr.
bool FindReport();

ReportDocument LoadReportRequests(FileAddress address);

// Writes the report over the one at `address`, or for 0 behind the last, and returns where it then begins. 0 when
// nothing was written, which the user has been told.
FileAddress SaveReportLayout(const ReportDocument& report, FileAddress address);

// Its records stay in the file until that is packed.
bool DeleteReport(FileAddress address);
