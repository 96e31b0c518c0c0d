#pragma once

#include "base/path.h"
#include "platform/system.h"

// Where the user's settings file lies, and how it first comes to be: as a copy of the master, KAVREL.ORI beside the
// program, which is only ever read.

Path MasterSettingsPath();

// Sets szIniPath to the directory that the master names, or else to the settings directory.
void LocateSettingsFile(const Path& master);

// Makes the user's file unless it exists. False after a message when that fails; the master may be missing.
bool CreateSettingsFile(const Path& master);

// Writes the desktop's conventions for money, measures and dates into the user's file.
void CopyIntlSettings(const InternationalSettings& conventions);
