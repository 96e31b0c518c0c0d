#pragma once

// Each runs its dialog and then the request that the dialog built. There is a current document; the save-changes gate
// is theirs to pass.
void RunBooleanSearch();
void RunSearchInField();
void RunNumericSearch();
void RunProximitySearch();
void RunSingleRangeDateSearch();
void RunDualRangeDateSearch();
void RunDateComparisonSearch();
void RunSortCommand();
void RunOutputFieldRequest();
void RunTotalField();
void RunShowRequest();
void RunCountWord();
void RunGlobalReplace();
