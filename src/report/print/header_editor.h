#pragma once

#include "platform/message.h"

enum class PageArea { kHeader, kFooter };

// The Header or Footer dialog. In report design it edits the layout's lines before "^Body" or behind "^End"; else the
// text of the page settings in force. True after OK, which has marked the document changed where it is.
bool EditPageArea(Window owner, PageArea area);
