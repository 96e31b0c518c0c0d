#pragma once

#include <string_view>

// Help contexts. A command's own context is its id; help/contexts.cpp gives each context its page.
namespace help {

// Parts of the window.
constexpr int kMaximizeBox = 301;
constexpr int kMinimizeBox = 302;
constexpr int kSystemMenu = 305;
constexpr int kCaption = 306;
constexpr int kSizingBorder = 307;
constexpr int kButtonBar = 308;
constexpr int kRuler = 309;
constexpr int kStatusLine = 310;
constexpr int kCommandLine = 311;
constexpr int kDocumentText = 312;
constexpr int kRetrieveBar = 30000;

// The dialogs of all the export commands.
constexpr int kExport = 1900;
constexpr int kDialSetup = 6750;
constexpr int kPromptDialog = 14200;
constexpr int kWordDialog = 16500;
constexpr int kDateChooser = 17000;
constexpr int kReportName = 24500;
constexpr int kPrinting = 31000;

}  // namespace help

void ShowHelp(int context);
void ShowHelpContents();
void ShowHelpOnHelp();
void ShowHelpSearch();
void ShowHelpKeyword(std::string_view keyword);
void CloseHelp();
