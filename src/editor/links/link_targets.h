#pragma once

#include <string>
#include <vector>

#include "store/lines/document_items.h"

// What a link of that kind can lead to: the names of bookmarks, of reports, or of the button catalogue's commands.
// `otherFile` serves the two kinds that lead to another file. That is only read; when it cannot be, or when it has a
// password that the user has not yet given, the user is told and there are no names.
std::vector<std::string> ListLinkTargets(LinkKind kind, const Path& otherFile = {});
