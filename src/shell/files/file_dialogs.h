#pragma once

#include "platform/file_dialog.h"

// What the dialogs that ask for a document file share.

constexpr char kDocumentExtension[] = ".kav";
constexpr char kDocumentPattern[] = "*.kav";

// The directory of the file chosen last; empty before the first.
inline Path szCurDir;

// Starts in that directory, lists document files, and has Help open `helpContext`.
FileDialog DocumentFileDialog(Window owner, int helpContext);
