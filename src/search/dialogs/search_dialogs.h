#pragma once

#include "platform/message.h"

// Each runs its dialog and then the request that the dialog built. There is a current document, and the caller has
// passed ConfirmSaveChanges.
void RunBooleanSearch(Window owner);
void RunSearchInField(Window owner);
void RunNumericSearch(Window owner);
void RunProximitySearch(Window owner);
void RunSingleRangeDateSearch(Window owner);
void RunDualRangeDateSearch(Window owner);
void RunDateComparisonSearch(Window owner);
void RunSortCommand(Window owner);
void RunOutputFieldRequest(Window owner);
void RunTotalField(Window owner);
void RunShowRequest(Window owner);
void RunCountWord(Window owner);
void RunGlobalReplace(Window owner);
