#pragma once

#include "platform/file.h"
#include "store/file/file_header.h"

// Whether a file whose scramble flag is damaged is scrambled, as its first records tell: read the wrong way, the
// anchor record's head and the links and lengths of the records behind it make no sense. When both readings make as
// much sense, the flag's lowest bit decides, which is what a single flipped bit leaves of it.
bool TellScrambling(const File& file, const HeaderBytes& bytes);
