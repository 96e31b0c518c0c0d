#pragma once

#include <string_view>

#include "base/path.h"

// Whether a failed transfer offers Retry. Cancel clears it; the main loop's recovery and a rebuild set it again.
inline bool fDriveRetry = true;

// The file is damaged, and is to be packed when control is back in the main loop.
inline bool fPackPending = false;

// How often damage has been found, asked about or not: a caller that silences the question compares it before and
// after.
inline int nDamageFindings = 0;

// The drive-error prompt. True for Retry.
bool AskRetryDrive(const Path& path);

// Reports "<operation> error on <path>" and abandons the current document.
[[noreturn]] void ThrowFileError(std::string_view operation, const Path& path);
[[noreturn]] void RaiseReadError();  // on the current file
[[noreturn]] void RaiseWriteError();

// Says that a write would take the file past the largest size that a document file can have.
void ReportLargestSizeReached(const Path& path);
// Says so of the current file, and abandons it as a failed write does.
[[noreturn]] void RaiseSizeLimitError();

// Says that the file is damaged and asks whether to pack it. Yes sets fPackPending; while that is set nothing is asked.
bool AskToPack(const Path& path);

// AskToPack for the current file. It returns only for Yes: No abandons the document.
void AskPackAfterFileError();
