#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

// What the Open and Save dialogs know about names and places. Nothing here touches a window.
namespace file_names {

struct Place {
    std::string label;
    const char* icon;
    Path directory;
};

// Home, the user's usual folders, plugged-in disks and the root.
std::vector<Place> Places();

// The place that holds the directory most closely.
int IndexOfPlace(const std::vector<Place>& places, const Path& directory);

// The absolute path of a name typed while `directory` is on show; "~" is the home directory. Blanks at its ends count
// only when a file has them.
Path Resolve(const Path& directory, std::string_view typed);

bool IsPattern(const Path& name);

// Several names stand each in quotes: "a b.txt" "c.txt". Text that does not begin with a quote is one name.
std::string JoinNames(const std::vector<Path>& files);
std::vector<std::string> SplitNames(std::string_view typed);

// The file that Open means: the name as it is, else with the extension in whatever case.
Path FindWithExtension(const Path& path, std::string_view extension);
Path WithDefaultExtension(const Path& path, std::string_view extension);

// Both sorted, and without the hidden ones unless the patterns ask for those. The parent leads the directories.
std::vector<Path> VisibleFiles(const Path& directory, std::string_view patterns);
std::vector<Path> VisibleDirectories(const Path& directory);

bool CanList(const Path& directory);

}  // namespace file_names
