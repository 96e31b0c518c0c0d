// The commands whose dialogs also serve the Multiple Search Request.

#include "search/dialogs/search_dialogs.h"

#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/sort_dialog.h"

using namespace query;

// The dialog leaves its result in a global, which is read only after it has reported success; on
// cancel nothing runs.
void RunSearchInField(Window owner) {
    if (RunInFieldDialog(owner)) ShowAndRunRequest(szFieldElement);
}

void RunNumericSearch(Window owner) {
    if (RunNumericDialog(owner)) ShowAndRunRequest(NumericRequestText);
}

void RunProximitySearch(Window owner) {
    if (RunProximityDialog(owner)) ShowAndRunRequest(ProximityRequestText);
}

// All three date dialogs write to DateRequestText, so it holds whichever was accepted last.
void RunSingleRangeDateSearch(Window owner) {
    if (RunSingleDateDialog(owner)) ShowAndRunRequest(DateRequestText);
}

void RunDualRangeDateSearch(Window owner) {
    if (RunDateRangeDialog(owner)) ShowAndRunRequest(DateRequestText);
}

void RunDateComparisonSearch(Window owner) {
    if (RunDateComparisonDialog(owner)) ShowAndRunRequest(DateRequestText);
}

// The request may be empty here: accepting an empty key list is how a sort is deleted.
void RunSortCommand(Window owner) {
    if (RunSortDialog(owner)) ShowAndRunRequest(szSortRequest);
}
