#pragma once

// Makes the menus, the bars and the ruler show the format at the caret and what can be done with the selection.
void ShowFormatAtCaret();
