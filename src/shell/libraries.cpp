#include "shell/libraries.h"

#include "platform/system.h"

void LoadHelperLibraries() {
    hLibMeter = Library(ProgramDirectory() / "KV_METER.so");
    hLibSpell = Library(ProgramDirectory() / "KV_SPELL.so");
}

void FreeHelperLibraries() {
    hLibMeter = {};
    hLibSpell = {};
}
