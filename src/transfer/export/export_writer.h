#pragma once

#include "transfer/export/export_job.h"
#include "transfer/transfer_buffer.h"

// Writes what the job takes as text, DOS text, RTF or a table of its fields, whichever `format` says, and counts it in
// the progress dialog. It ends early when fUserCancel is set. The window shows its document again afterwards.
// False, with fUserCancel set, when the documents could not be chosen: the request is in error or its sort ran out of
// room, which has been reported. What was written is then no export and must not be kept.
bool ExportDocuments(const ExportJob& job, FormatIndex format, TransferBuffer& output);
