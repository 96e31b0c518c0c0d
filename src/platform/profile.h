#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

// Settings files of [sections] and key=value lines. Names are matched ignoring case and outer blanks; values are bytes
// and keep their blanks. A file named without a directory lies in SettingsDirectory(). Lines that are not understood
// are kept.

std::string GetProfileString(const Path& file, std::string_view section, std::string_view key,
                             std::string_view fallback = {});
int GetProfileInt(const Path& file, std::string_view section, std::string_view key, int fallback);

// Replaces the file safely, creating it if need be; writes nothing when the value is already there.
bool WriteProfileString(const Path& file, std::string_view section, std::string_view key, std::string_view value);
bool WriteProfileInt(const Path& file, std::string_view section, std::string_view key, int value);
bool DeleteProfileKey(const Path& file, std::string_view section, std::string_view key);
bool DeleteProfileSection(const Path& file, std::string_view section);

// While one lives, changes are gathered and each file is written once, at its end.
class ProfileBatch {
  public:
    ProfileBatch();
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;
};
