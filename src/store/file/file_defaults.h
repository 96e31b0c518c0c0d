#pragma once

#include "store/file/file_header.h"

// What the user's settings put into file headers.

// The header of a new file, with the "File Defaults" applied.
FileHeader NewFileHeader();

// Decodes the header of a file, brought up to date and with what it lacks filled in.
FileHeader DecodeCorrectedHeader(const HeaderBytes& bytes);
