#pragma once

#include "transfer/export/export_job.h"

// Carries out the job under the Export File dialog, which stays until the user closes it. A target that is replaced
// keeps its old bytes unless the export is completed, and a failed write leaves any target as it was.
void RunExportDialog(const ExportJob& job);
