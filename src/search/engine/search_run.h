#pragma once

// Runs pRequestText on the current file and presents the outcome: the first match, with the Retrieve bar to step on; a
// results window; or a message. The caller has passed ConfirmSaveChanges.
void RunSearchRequest();

// The same, in the output format and margins that the caller has set up: for reports.
void ExecuteSearchRequest();
