/*
 * Holds the texts of the status line, the font boxes and the bar names in one place.
 */
#pragma once

namespace strings {

constexpr char kReady[] = "Ready...";
constexpr char kLockedByOther[] = "Document locked by another station.";
// Goes into the wide message pane; kDocDeleted is for the document pane, 20 characters wide.
constexpr char kDeletedMode[] = "DELETED";
constexpr char kEntryFormMode[] = "Edit Entry Form of current file";
constexpr char kReportMode[] = "Report Writer: uncheck Report Pulldown to exit and save";
constexpr char kCommandUnavailable[] = "This command is not currently available";

constexpr char kDocDeleted[] = "Doc Deleted";
// fmt::format fills the braces in order, the document's number first, so their count must match
// the arguments in DocumentPaneText.
constexpr char kDocPane[] = "Doc {} of {}";
constexpr char kColumnPane[] = "Col {}";
constexpr char kLinePane[] = "Ln {}";
constexpr char kOvertypePane[] = "OVR";
constexpr char kCapsPane[] = "CAPS";
constexpr char kNumPane[] = "NUM";
constexpr char kDataPane[] = "DATA";
constexpr char kWrapPane[] = "WRAP";

constexpr char kFontTip[] = "Font (Alt+N)";
constexpr char kSizeTip[] = "Size in points (Alt+S)";
constexpr char kToolBarName[] = "Toolbar";
constexpr char kFormatBarName[] = "Formatbar";

}  // namespace strings
