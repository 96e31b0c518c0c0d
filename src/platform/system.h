#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/path.h"
#include "platform/message.h"

// ---- Places

Path ProgramDirectory();
Path HomeDirectory();
Path StartDirectory();     // the current directory, which the program never changes
Path SettingsDirectory();  // $XDG_CONFIG_HOME/kavrel, created if need be

// Private to the user, made at the first call and removed at exit with all that it holds.
Path TempDirectory();

// A name in TempDirectory() that has not been given out before. The file is not created.
Path NewTempPath(std::string_view prefix, std::string_view extension = ".tmp");

// ---- One instance

// False when another process runs with the same settings directory; that one's frame is then asked to come forward.
bool ClaimSingleInstance();

// ---- Time

struct DateTime {
    int year = 0, month = 0, day = 0;  // month and day from 1
    int hour = 0, minute = 0, second = 0;
    int weekday = 0;  // 0 is Sunday
};

DateTime LocalTime();
int64_t TickCount();  // milliseconds, never going back
void Sleep(int milliseconds);

// ---- The desktop's conventions; the C and POSIX locales give the US forms.

struct InternationalSettings {
    enum DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };
    std::string decimalPoint = ".", thousandsSeparator = ",", currencySymbol = "$";
    bool currencyAfter = false, currencySpaced = false;
    int currencyDigits = 2;
    DateOrder dateOrder = kMonthDayYear;
    std::string dateSeparator = "/", timeSeparator = ":";
    std::string longDateFormat = "dddd, MMMM d, yyyy";  // d, M and y as in the toolkit's and the system's patterns
    bool clock24 = false;
    bool metric = false;
};

InternationalSettings GetInternationalSettings();
// Those of a locale by its name ("de_DE", "en_US.UTF-8"), from the toolkit's own data: the system need not have it.
InternationalSettings GetInternationalSettings(std::string_view localeName);

struct SystemInfo {
    std::string name;  // "Debian GNU/Linux 12"
    std::string processor;
    uint64_t totalMemory = 0, freeMemory = 0;
};

SystemInfo GetSystemInfo();
