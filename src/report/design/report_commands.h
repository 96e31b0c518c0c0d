#pragma once

// Carries out one of the Tools menu's commands for reports and mail merges, with its guards. There is a current
// document, and a command that designs has not been let through on a read-only file.
void RunReportCommand(int command);
