#pragma once

#include "transfer/import/dialogs/progress_dialog.h"

// The reader for the chosen files in the format nImpExpType, once the user has told what it needs to know. Empty when
// the user cancelled, or has been told why they cannot be imported.
ImportReader ChooseReader();
