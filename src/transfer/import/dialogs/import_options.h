#pragma once

#include "platform/message.h"
#include "transfer/formats.h"

// Import Options: where imported documents go and what ends each. OK stores both in the current file.
void RunImportOptions(Window owner, FormatIndex format);

// Whether Automatic Field Recognition is to follow an import.
bool IsAutoRecognitionOn();
