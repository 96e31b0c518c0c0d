/*
 * Turns typed text into absolute paths and lists places, files and directories for the dialogs,
 * without keeping any state between calls. Absolute does the path arithmetic for Resolve, and
 * Subdirectories serves both the search for disks and the directory list. Listing directories
 * reports trouble by leaving entries out, not by throwing, so a caller that must tell an empty
 * directory from an unreadable one asks CanList.
 */
#include "platform/qt/dialogs/file_names.h"

#include <QStandardPaths>
#include <algorithm>

#include "base/text.h"
#include "platform/file.h"
#include "platform/qt/dialogs/strings.h"
#include "platform/system.h"

namespace file_names {
namespace {

constexpr char kQuote = '"';

constexpr std::pair<QStandardPaths::StandardLocation, const char*> kUserFolders[] = {
    {QStandardPaths::DesktopLocation, "user-desktop"},
    {QStandardPaths::DocumentsLocation, "folder-documents"},
    {QStandardPaths::DownloadLocation, "folder-download"},
};

bool IsHidden(const Path& path) { return path.filename().native().starts_with('.'); }

// An unreadable or missing directory gives an empty list, and an error midway ends the list there.
// An entry whose type cannot be read counts as no directory.
std::vector<Path> Subdirectories(const Path& directory) {
    std::vector<Path> found;
    std::error_code error, ignored;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsHidden(entry->path()) && entry->is_directory(ignored)) found.push_back(entry->path());
    }
    std::ranges::sort(found, {}, [](const Path& path) { return ToLower(PathText(path.filename())); });
    return found;
}

Path Absolute(const Path& directory, std::string_view name) {
    const bool fromHome = name == "~" || name.starts_with("~/");
    // Home is joined by += because "/src", the rest of "~/src", would replace it under the /
    // operator. A trailing slash is dropped at the end: "docs/../a/" in /home/user gives
    // /home/user/a.
    const Path path = (fromHome ? Path(HomeDirectory()) += name.substr(1) : directory / name).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

}  // namespace

std::vector<Place> Places() {
    const Path home = Absolute(HomeDirectory(), "");
    std::vector<Place> places{{strings::kHome, "user-home", home}};
    for (const auto& [location, icon] : kUserFolders) {
        const Path folder = QStandardPaths::writableLocation(location).toStdString();
        // A folder that is missing, or is home itself, would add a useless or double row.
        if (IsDirectory(folder) && !IsSameFile(folder, home))
            places.push_back({PathText(folder.filename()), icon, folder});
    }
    // The last part of the home path serves as the user's name: /home/user looks in /media/user
    // and /run/media/user.
    for (const Path media : {"/media", "/run/media"}) {
        for (const Path& disk : Subdirectories(media / home.filename())) {
            places.push_back({PathText(disk.filename()), "drive-removable-media", disk});
        }
    }
    places.push_back({strings::kFileSystem, "drive-harddisk", "/"});
    return places;
}

int IndexOfPlace(const std::vector<Place>& places, const Path& directory) {
    // Compares whole path components, so /home/u does not hold /home/user. For /home/u/Documents/x
    // the root scores 1, home 7 and Documents 17, and the highest wins. The root holds any
    // absolute path, so one place fits.
    const auto closeness = [&](const Place& place) {
        const bool holds = std::ranges::mismatch(place.directory, directory).in1 == place.directory.end();
        return holds ? place.directory.native().size() : 0;
    };
    return int(std::ranges::max_element(places, {}, closeness) - places.begin());
}

Path Resolve(const Path& directory, std::string_view typed) {
    const Path exact = Absolute(directory, typed);
    return FileExists(exact) ? exact : Absolute(directory, Trim(typed));
}

bool IsPattern(const Path& name) { return name.filename().native().find_first_of("*?") != std::string::npos; }

std::string JoinNames(const std::vector<Path>& files) {
    // A single name goes without quotes, as SplitNames takes unquoted text for one name, blanks
    // and all.
    if (files.size() == 1) return files.front().filename();
    std::string text;
    for (const Path& file : files) text += kQuote + file.filename().native() + kQuote + ' ';
    return std::string(TrimRight(text));
}

std::vector<std::string> SplitNames(std::string_view typed) {
    if (!Trim(typed).starts_with(kQuote)) return {std::string(typed)};
    std::vector<std::string> names = Split(typed, kQuote);
    // Cutting at the quotes also yields the blanks between two names, which are no names.
    std::erase_if(names, [](const std::string& part) { return Trim(part).empty(); });
    return names;
}

Path FindWithExtension(const Path& path, std::string_view extension) {
    if (extension.empty() || FileExists(path)) return path;
    if (const Path extended = Path(path) += extension; FileExists(extended)) return extended;
    // Reached when neither "notes" nor "notes.txt" exists; the stem comparison then picks a file
    // such as notes.TXT.
    for (const Path& file : ListFiles(path.parent_path(), "*" + std::string(extension))) {
        if (file.stem() == path.filename()) return file;
    }
    // Nothing was found, so a later message names the file with its extension.
    return WithDefaultExtension(path, extension);
}

Path WithDefaultExtension(const Path& path, std::string_view extension) {
    // The extension must bring its own dot. "a.b" stays as it is, while ".profile" counts as
    // having none and gets one.
    return path.has_extension() ? path : Path(path) += extension;
}

std::vector<Path> VisibleFiles(const Path& directory, std::string_view patterns) {
    std::vector<Path> files = ListFiles(directory, patterns);
    if (!patterns.starts_with('.')) std::erase_if(files, IsHidden);
    return files;
}

std::vector<Path> VisibleDirectories(const Path& directory) {
    std::vector<Path> directories = Subdirectories(directory);
    // Left unfolded so that the row reads ".."; the dialog resolves it on entering.
    if (directory.has_relative_path()) directories.insert(directories.begin(), directory / "..");
    return directories;
}

bool CanList(const Path& directory) {
    std::error_code error;
    // Opening the directory tests its existence, kind and permission in one go.
    const std::filesystem::directory_iterator probe(directory, error);
    return !error;
}

}  // namespace file_names
