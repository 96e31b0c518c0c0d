#pragma once

#include <optional>

#include "transfer/export/export_job.h"

// Asks for the file and its format; nothing when the user cancelled. The user has agreed to replace a target that
// exists, and no window has it open. It has not been touched.
std::optional<ExportJob> ChooseExportTarget(ExportScope scope);
