#pragma once

// Runs pRequestText on the current file and presents the outcome: the first match, with the Retrieve bar to step on; a
// results window; or a message. The caller has passed ConfirmSaveChanges.
void RunSearchRequest();

// The same, in the output format and margins that the caller has set up: for reports, with fReportRunning set. The
// record that is current must be the shown document's again, for that is where a run without a match returns to.
void ExecuteSearchRequest();

// The Retrieve bar's Next and Prev: each shows another match, with the caret on its first hit, if there is one.
void RepeatSearch();
void ShowPreviousMatch();

// Sets up the output format and margins of a request that is no report.
void UseDefaultOutputFormat();
