#pragma once

#include "platform/message.h"
#include "transfer/export/export_job.h"

// The Export Options dialog: the file's document delimiter, which it stores unless the job appends, and the job's
// fields.
void RunExportOptions(Window owner, ExportJob& job);
