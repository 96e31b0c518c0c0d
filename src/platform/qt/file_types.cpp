/*
 * Tells what a file is from its name and first bytes, finds an icon name for it, lists filters for
 * the readable image formats, and hands files to the desktop to open. The types come from Qt's
 * MIME database. For programs, FindFileType adds its own lists of names and beginnings, and any
 * one sign is enough to call a file a program.
 */
#include "platform/file_types.h"

#include <QImageReader>
#include <QMimeDatabase>
#include <algorithm>

#include "platform/icons.h"
#include "platform/process.h"
#include "platform/qt/bridge.h"

namespace {

constexpr char kOpener[] = "xdg-open";
constexpr char kPlainIcon[] = "unknown";

// Most scripts descend from the first. The names and beginnings below hold where the desktop has no list of types.
constexpr const char* kProgramTypes[] = {"application/x-executable",   "application/x-sharedlib",
                                         "application/x-shellscript",  "application/x-desktop",
                                         "application/x-java-archive", "application/x-ms-dos-executable"};
constexpr char kProgramNames[] =
    "*.desktop;*.sh;*.bash;*.zsh;*.ksh;*.csh;*.fish;*.py;*.pyw;*.pyc;*.pl;*.rb;*.php;*.lua;*.tcl;*.js;*.jar;*.jnlp;"
    "*.run;*.appimage;*.exe;*.com;*.bat;*.cmd;*.pif;*.scr;*.lnk;*.msi;*.vbs;*.wsf;*.hta;*.ps1";
// The octal escape ends after three digits. A hexadecimal one would swallow the E that follows, as
// E is a hexadecimal digit too.
constexpr std::string_view kProgramBeginnings[] = {"#!", "\177ELF", "[Desktop Entry]"};

QString NameOf(const Path& path) { return QString::fromStdString(path.filename().native()); }

bool IsProgramType(const QMimeType& type) {
    // Must come before the search, which would otherwise find JSON among the descendants of a
    // program type.
    if (type.inherits("application/json")) return false;  // mere data, which is listed as a kind of script
    return std::ranges::any_of(kProgramTypes, [&](const char* program) { return type.inherits(program); });
}

}  // namespace

FileType FindFileType(const Path& name, std::string_view bytes) {
    const QMimeDatabase types;
    // Limits what the database looks at. Shorter content, even none, is used whole.
    const QByteArray sample(bytes.data(), std::min(bytes.size(), kFileTypeSample));
    const QMimeType type = types.mimeTypeForFileNameAndData(NameOf(name), sample);
    // The content is also judged without the name, so a script called "photo.png" is not hidden by
    // its ending.
    const bool isProgram =
        IsProgramType(type) || IsProgramType(types.mimeTypeForData(sample)) ||
        MatchesFilePattern(name.filename().native(), kProgramNames) ||
        std::ranges::any_of(kProgramBeginnings, [&](auto start) { return bytes.starts_with(start); });
    return {FromQt(type.comment()), isProgram};
}

std::string FileIconName(const Path& name) {
    // Goes by the name alone, so the file need not exist and is not read.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(NameOf(name), QMimeDatabase::MatchExtension);
    // The exact icon is tried before the generic one. HasIcon also loads the icon, so a later
    // LoadIcon finds it ready.
    for (const QString& icon : {type.iconName(), type.genericIconName()})
        if (HasIcon(icon.toStdString())) return icon.toStdString();
    return kPlainIcon;
}

std::vector<FileFilter> ImageFileFilters() {
    std::vector<FileFilter> filters;
    for (const QByteArray& name : QImageReader::supportedMimeTypes()) {
        const QMimeType type = QMimeDatabase().mimeTypeForName(name);
        const std::string patterns = FromQt(type.globPatterns().join(';'));
        // A type without patterns would make a filter that matches nothing.
        if (!patterns.empty()) filters.push_back({FromQt(type.comment()) + " (" + patterns + ")", patterns});
    }
    return filters;
}

bool OpenWithDesktop(const Path& file) {
    // The result is false if the opener is not found or the path is relative.
    const std::optional<Path> opener = FindProgram(kOpener);
    // An absolute path cannot be taken for an option or an address.
    return opener && file.is_absolute() && StartProcess(*opener, {file.native()});
}
