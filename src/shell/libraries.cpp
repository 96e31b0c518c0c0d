/*
 * Loads the companion libraries from the program's folder, and lets them go by overwriting them
 * with empty ones.
 */
#include "shell/libraries.h"

#include "meter/meter.h"
#include "platform/system.h"
#include "speller/entry_points.h"

void LoadHelperLibraries() {
    hLibMeter = Library(ProgramDirectory() / kMeterLibrary);
    hLibSpell = Library(ProgramDirectory() / kSpellLibrary);
}

void FreeHelperLibraries() {
    hLibMeter = {};
    hLibSpell = {};
}
