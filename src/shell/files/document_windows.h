#pragma once

#include "base/path.h"
#include "platform/file.h"
#include "platform/message.h"

// The window that has that file open, under whatever name, restored if it was minimised; else null.
Window FindDocumentWindow(const Path& path);

// That window's open file; else a closed one.
File FindDocumentWindowId(const Path& path);

// Makes a document window, which becomes the current one, maximised as its neighbours or the settings suggest.
Window CreateDocumentWindow(std::string_view title);
