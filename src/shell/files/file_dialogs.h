#pragma once

#include "platform/file_dialog.h"

// What the dialogs that ask for a document file share.

constexpr char kDocumentExtension[] = ".kav";
constexpr char kDocumentPattern[] = "*.kav";

// Starts in the current directory (GetCurrentDirectory), lists document files, and has Help open `helpContext`.
FileDialog DocumentFileDialog(Window owner, int helpContext);
