#pragma once

enum class RequestPurpose { kSearch, kDeleteSelection };

// The Multiple Search Request dialog, which edits doc.rgRequestRows. True when the rows are to be run: not after
// Cancel, nor when the output went to a disk file.
bool RunMultipleRequestDialog(RequestPurpose purpose);
