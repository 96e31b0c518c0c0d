#pragma once

#include "meter/custom_control.h"
#include "platform/library.h"

// What the meter's library exports. Clients fetch these by name.

// Register and unregister the window class.
LIBRARY_EXPORT bool LibMain();
LIBRARY_EXPORT int WEP(int exitCode);

LIBRARY_EXPORT Result METERWNDFN(Window window, const Message& message);

// For a dialog editor: the control's description, its style dialog (true after OK) with that dialog's procedure, and
// the names of its style flags with their length. A meter has no flags.
LIBRARY_EXPORT const CTLINFO* METERINFO();
LIBRARY_EXPORT bool METERSTYLE(Window parent, CTLSTYLE& style, StrToIdProc strToId, IdToStrProc idToStr);
LIBRARY_EXPORT bool METERDLGFN(Window dialog, const Message& message);
LIBRARY_EXPORT int METERFLAGS(uint32_t style, std::string& names);
