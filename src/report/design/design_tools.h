#pragma once

#include <string>

// The tools of report design. Most leave a piece of layout, a code, which the user then places with a click.

// The code that is placed next. It waits for the click while doc.wReportCodeReady is set.
inline std::string szReportCode;

// Carries out one of the commands of the tools palette, other than Close Report. The current window is in design.
void RunDesignTool(int command);

// Puts szReportCode into the layout at the caret.
void InsertReportCode();
