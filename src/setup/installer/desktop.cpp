/*
 * Ties the installed program into the desktop by writing files under the user's data and
 * configuration directories. AssociateDocumentFiles declares the document type and a hidden entry
 * that opens it, then refreshes the desktop's caches. MakeProgmanGroup turns the script's program
 * group into a menu, with one entry for each item. Both look up what was installed through the
 * Installation, so the files must have been copied before.
 */
#include "setup/installer/desktop.h"

#include <fmt/format.h>

#include "base/charset.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/installation.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "setup/installer/strings.h"

namespace {

constexpr char kProgramFile[] = "kavrel";
constexpr char kProgramIconFile[] = "kavrel.svg";
constexpr char kDefaultGroup[] = "kavrel";
constexpr char kOpenerEntry[] = "kavrel-document.desktop";
constexpr char kMimeType[] = "application/x-kavrel";
constexpr int kRefreshSeconds = 30;

// A document is recognized by its extension or by the text at its beginning. The two placeholders
// take the MIME type and its description, in that order.
constexpr char kMimePackage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="{}">
    <comment>{}</comment>
    <generic-icon name="x-office-document"/>
    <glob pattern="*.kav"/>
    <magic priority="60"><match type="string" offset="0" value="kavWiS"/></magic>
  </mime-type>
</mime-info>
)";

// The one placeholder ties three things together: the menu's name, the .directory file that
// CreateGroup writes, and the X- category that AddGroupItem gives its entries. All must use the
// same group identifier.
constexpr char kGroupMenu[] = R"(<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN"
 "http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd">
<Menu>
  <Name>Applications</Name>
  <Menu>
    <Name>{0}</Name>
    <Directory>{0}.directory</Directory>
    <Include><Category>X-{0}</Category></Include>
  </Menu>
</Menu>
)";

Path ApplicationsDirectory() { return UserDataDirectory() / "applications"; }
Path UserConfigDirectory() { return SettingsDirectory().parent_path(); }

bool WriteWithDirectories(const Path& path, std::string_view bytes) {
    return MakeDirectories(path.parent_path()) && WriteWholeFile(path, bytes);
}

// A desktop without the tool reads the files themselves.
void RefreshCache(std::string_view tool, const Path& directory) {
    // The tool's outcome is not looked at, so a failed refresh does not fail the installation. The
    // time limit keeps a hanging tool from blocking it.
    if (const auto program = FindProgram(tool)) {
        RunProcess({.program = *program, .arguments = {directory}, .timeLimitSeconds = kRefreshSeconds});
    }
}

// A name fit for a file, a category and XML alike.
std::string Identifier(std::string_view name) {
    std::string identifier = ToLower(name);
    // Every byte that is not an ASCII letter or digit becomes a dash, so "Read me.txt" gives
    // "read-me-txt". Markup characters cannot reach the menu file, which is formatted without
    // escaping.
    for (char& c : identifier) c = IsAsciiLetter(c) || IsDigit(c) ? c : '-';
    return identifier;
}

std::string EntryLine(std::string_view key, std::string_view value) {
    // Backslashes are doubled first; done later, this would double the ones that stand for line
    // breaks.
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(value, "\\", "\\\\"), "\n", "\\n"), "\r", "\\r");
    return fmt::format("{}={}\n", key, escaped);
}

// Quotes a path for an Exec line, where a percent sign would begin a field code and is therefore
// doubled: /opt/5%/$a becomes "/opt/5%%/\$a". EntryLine then doubles the backslash again, as the
// format unescapes the string before it reads the quoting.
std::string QuotedArgument(const Path& path) {
    std::string quoted;
    for (const char c : path.native()) {
        if (Contains("\"`$\\", c)) quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return '"' + quoted + '"';
}

// An item that is no program is opened by whatever the desktop has for it.
std::string CommandLine(const Path& item) {
    const std::optional<FileInfo> info = GetFileInfo(item);
    // The %f stands outside the quotes, so that the desktop replaces it with the chosen file. With
    // xdg-open the item itself is the argument, and no field code is needed.
    return info && info->executable ? QuotedArgument(item) + " %f" : "xdg-open " + QuotedArgument(item);
}

std::string EntryHead(std::string_view type, std::string_view name, const Path& icon) {
    // An icon that is not SVG or PNG, such as a program file used as its own icon, is replaced by
    // a generic one from the theme.
    const bool isPicture = HasExtension(icon, ".svg") || HasExtension(icon, ".png");
    return "[Desktop Entry]\n" + EntryLine("Type", type) + EntryLine("Name", ToUtf8(name)) +
           EntryLine("Icon", isPicture ? icon.native() : "x-office-document");
}

std::string ApplicationEntry(std::string_view name, const Path& item, const Path& icon) {
    return EntryHead("Application", name, icon) + EntryLine("Exec", CommandLine(item));
}

bool CreateGroup(const Installation& installation, const std::string& group) {
    const std::string& name = installation.script.groupName;
    return WriteWithDirectories(UserDataDirectory() / "desktop-directories" / (group + ".directory"),
                                EntryHead("Directory", name.empty() ? strings::kProduct : name,
                                          installation.FindInstalled(kProgramIconFile))) &&
           WriteWithDirectories(UserConfigDirectory() / "menus" / "applications-merged" / (group + ".menu"),
                                fmt::format(kGroupMenu, group));
}

// The program's own entry has the program's name, by which the desktop matches it with its windows.
bool AddGroupItem(const Installation& installation, const std::string& group, const InfPmItem& item) {
    const Path file = installation.FindInstalled(item.file);
    // An item whose file was not installed ends the whole group with a failure.
    if (file.empty()) return false;
    const Path icon = item.iconFile.empty() ? file : installation.FindInstalled(item.iconFile);
    const std::string name =
        file.filename() == kProgramFile ? kProgramFile : group + "-" + Identifier(file.filename().native());
    return WriteWithDirectories(
        ApplicationsDirectory() / (name + ".desktop"),
        ApplicationEntry(item.description, file, icon) + EntryLine("Categories", "Office;Database;X-" + group + ";"));
}

}  // namespace

bool AssociateDocumentFiles(const Installation& installation) {
    const Path program = installation.FindInstalled(kProgramFile);
    // Without the program there is nothing to open documents with, and this does not count as a
    // failure.
    if (program.empty()) return true;
    const Path mime = UserDataDirectory() / "mime";
    // NoDisplay keeps this entry out of the menus while it can still open documents; the entry
    // that users see comes from the program group.
    const std::string opener =
        ApplicationEntry(strings::kProduct, program, installation.FindInstalled(kProgramIconFile)) +
        EntryLine("MimeType", std::string(kMimeType) + ";") + EntryLine("NoDisplay", "true");
    // Stops at the first failed write; what was written before it stays. The caches are refreshed
    // only after all three, since the tools read the new files.
    if (!WriteProfileString("WIN.INI", "Extensions", "kav", program.native() + " ^.KAV") ||
        !WriteWithDirectories(mime / "packages" / "kavrel.xml",
                              fmt::format(kMimePackage, kMimeType, strings::kDocumentFileType)) ||
        !WriteWithDirectories(ApplicationsDirectory() / kOpenerEntry, opener)) {
        return false;
    }
    RefreshCache("update-mime-database", mime);
    RefreshCache("update-desktop-database", ApplicationsDirectory());
    return true;
}

bool MakeProgmanGroup(const Installation& installation) {
    // Only the stem of the group file counts: "TOOLS.GRP" gives "tools". An empty stem falls back
    // to the default group.
    const std::string stem = Identifier(Path(installation.script.groupFile).stem().native());
    const std::string group = stem.empty() ? kDefaultGroup : stem;
    if (!CreateGroup(installation, group)) return false;
    for (const InfPmItem& item : installation.script.items) {
        if (!AddGroupItem(installation, group, item)) return false;
    }
    return true;
}
