#pragma once

#include "platform/message.h"
#include "report/print/page_area.h"

// The Header or Footer dialog. In report design it edits the layout's lines before "^Body" or behind "^End". Otherwise
// it edits the text of the file's or the document's page settings, which then prints in place of any report's. True
// after OK, which has stored the file's text or marked the document changed.
enum class PageSettings { kDocument, kFile };
bool EditPageArea(Window owner, PageArea area, PageSettings settings = PageSettings::kDocument);
