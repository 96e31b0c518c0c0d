#pragma once

#include <string>

// The tools of report design. Most leave a piece of layout, a code, which the user then places with a click.

// The code that is placed next. It waits for the click while doc.wReportCodeReady is set.
inline std::string szReportCode;

// Carries out one of the commands of the tools palette, other than Close Report. The current window is in design.
void RunDesignTool(int command);

// Puts szReportCode into the layout at the caret.
void InsertReportCode();

// Count Documents and Reset Row hold every tool until their code has been placed, so that no other tool can be chosen
// over the code that waits: the palette takes no input and the tools' menu items are greyed.
bool ToolsAreHeld();

// Gives the palette and the tools' menu items the state that ToolsAreHeld says.
void ShowToolsHold();
