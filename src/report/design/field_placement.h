#pragma once

// The Field Placement dialog. True after OK, which has left the field with its modifiers in szReportCode.
bool RunFieldPlacement();
