/*
 * Holds the captions, messages and labels that the export shows, as compile-time constants.
 */
#pragma once

namespace strings {

constexpr char kExportCurrentCaption[] = "Export - Current Document";
constexpr char kExportFileCaption[] = "Export - Entire File";
constexpr char kExportTaggedCaption[] = "Export - Tagged Document";
constexpr char kExportSelectedCaption[] = "Export - Selected Document(s)";
constexpr char kExportReportCaption[] = "Export - Selected Report";

constexpr char kReportDelimiter[] = "Report";
constexpr char kCannotOutputToKav[] = "Cannot output to KAV file";
constexpr char kCannotOverwriteOpenFile[] = "Cannot overwrite an open file.";
// The braces are a format placeholder and must stay when the wording changes; printed without
// formatting, they would show up in the question.
constexpr char kReplaceQuestion[] = "{}\r\nThis file already exists.\r\n\r\nReplace existing file?";
constexpr char kExportCaption[] = "Export";
constexpr char kExportingStatus[] = "Exporting...";
constexpr char kCloseButton[] = "Close";

}  // namespace strings
