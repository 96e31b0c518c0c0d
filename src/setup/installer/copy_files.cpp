/*
 * Creates the directories that the setup script names, then copies its files into them, expanding
 * compressed ones. Copier takes one file at a time: it reads and checks the whole content in
 * memory, works out the target, and writes through a temporary replacement. A failure is turned
 * into a question to the user, and the file is tried again or the installation ends. What was
 * installed and where is recorded in the shared Installation.
 */
#include "setup/installer/copy_files.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/file.h"
#include "platform/installation.h"
#include "platform/system.h"
#include "setup/installer/dialogs.h"
#include "setup/installer/lz_expand.h"
#include "setup/installer/strings.h"

namespace {

// Names of directories in the script that have fixed meanings.
constexpr char kSettingsDirectoryName[] = "WINDOWS";
constexpr char kSystemDirectoryName[] = "SYSTEM";
constexpr char kTemplateMark[] = "TEMPLATE";

constexpr char kDocumentExtension[] = ".kav";
constexpr size_t kPieceSize = 256 * 1024;

// The two fixed names are matched in any letter case and lead to the settings directory and its
// "system" subdirectory. "." is the destination itself; other names are joined to the destination.
Path TargetDirectory(const Installation& installation, const Path& name) {
    if (EqualsIgnoringCase(name.native(), kSettingsDirectoryName)) return SettingsDirectory();
    if (EqualsIgnoringCase(name.native(), kSystemDirectoryName)) return SettingsDirectory() / "system";
    return name == "." ? installation.destination : installation.destination / name;
}

enum class CopyResult { kDone, kNoMemory, kSourceMissing, kFailed, kCancelled };

class Copier {
  public:
    explicit Copier(Installation& installation)
        : installation_(installation),
          progress_(installation, strings::kCopyingFiles, installation.script.TotalSize()) {}

    // False when the installation is cancelled.
    bool Install(const InfFile& file) {
        progress_.ShowItem(file.description);
        while (progress_.KeepGoing()) {
            const CopyResult result = CopySetupFile(file);
            if (result == CopyResult::kDone) {
                // Adds the size from the script, not the bytes written, so that the progress
                // agrees with the script's total even when the user kept an existing file.
                bytesDone_ += file.size;
                return true;
            }
            if (!AskToTryAgain(file, result)) break;
        }
        return false;
    }

  private:
    bool AskToTryAgain(const InfFile& file, CopyResult result) {
        const Window owner = progress_.window();
        switch (result) {
            case CopyResult::kNoMemory: return AskRetry(owner, strings::kNoMemoryToCopy);
            case CopyResult::kFailed: return AskRetry(owner, strings::kCannotCreateFile);
            case CopyResult::kSourceMissing:
                // Tries again if the disk is supplied, and also if the user gives up on the disk
                // but then declines to cancel.
                return AskForDisk(installation_, owner, installation_.script.DiskLabel(file)) || !ConfirmCancel(owner);
            default: return false;
        }
    }

    CopyResult CopySetupFile(const InfFile& file) {
        const Path& directory = installation_.script.directories.at(file.directory);
        // Built anew at each attempt from installation_.source, so a changed source takes effect
        // on a retry.
        const Path source = installation_.source / directory / file.name;
        const std::optional<FileInfo> info = GetFileInfo(source);
        if (!info || !info->regular) return CopyResult::kSourceMissing;
        const std::optional<std::string> stored = ReadWholeFile(source);
        if (!stored) return CopyResult::kFailed;

        const Expansion content = ExpandFile(*stored);
        if (content.outcome == Expansion::kNoMemory) return CopyResult::kNoMemory;
        if (IsDamaged(file, content)) return CopyResult::kFailed;
        // Both the script and the content must say that the file is compressed. A file listed as
        // compressed but stored plain, at its full size, keeps its name.
        const bool renamed = file.compressed && content.outcome == Expansion::kExpanded;
        const Path name = renamed ? GetExpandedName(file.name, content.lastOfName) : file.name;
        // Tested after the renaming, because the final name is the one that is joined to the
        // target directory.
        if (!StaysInside(name)) return CopyResult::kFailed;

        const Path target = TargetDirectory(installation_, directory) / name;
        // Declining to overwrite counts as done: the existing file stays, and is recorded below as
        // the installed one.
        const CopyResult result =
            MayOverwrite(target) ? Write(target, content.bytes, info->executable) : CopyResult::kDone;
        if (result != CopyResult::kDone) return result;
        // Recorded under the name in the script, while the target has the expanded name.
        installation_.installed.push_back({file.name, target});
        if (Contains(ToUpper(directory.native()), kTemplateMark))
            installation_.templateDirectory = target.parent_path();
        return result;
    }

    // A compressed file that has lost its head would pass for a plain one, but for its size.
    static bool IsDamaged(const InfFile& file, const Expansion& content) {
        // A file listed as compressed with 50,000 bytes that turns out plain with 20,000 is
        // damaged; one that is plain with 50,000 is accepted as it stands.
        if (content.outcome == Expansion::kNotCompressed) return file.compressed && content.bytes.size() != file.size;
        return content.outcome == Expansion::kDamaged;
    }

    bool MayOverwrite(const Path& target) {
        // Only an existing document of the .kav type raises the question. "Yes to all" ends the
        // asking; a plain yes or no holds for this file alone.
        if (overwrite_ == Overwrite::kYesToAll || !HasExtension(target, kDocumentExtension) || !FileExists(target))
            return true;
        overwrite_ = AskOverwrite(progress_.window(), target);
        return overwrite_ != Overwrite::kNo;
    }

    CopyResult Write(const Path& target, std::string_view bytes, bool executable) const {
        FileReplacement replacement(target);
        if (!replacement.file()) return CopyResult::kFailed;
        // Written in pieces so that progress can be shown and a cancellation noticed within a
        // large file. Each early return leaves before Commit.
        for (size_t written = 0; written < bytes.size();) {
            const std::string_view piece = bytes.substr(written, kPieceSize);
            if (!replacement.file().WriteAt(written, piece)) return CopyResult::kFailed;
            written += piece.size();
            progress_.ShowPartsComplete(bytesDone_ + written);
            if (IsPumpDue() && !progress_.KeepGoing()) return CopyResult::kCancelled;
        }
        // The permission is set on the temporary file, so that the target is already executable
        // when it appears.
        if (executable && !MakeExecutable(replacement.temporaryPath())) return CopyResult::kFailed;
        return replacement.Commit() ? CopyResult::kDone : CopyResult::kFailed;
    }

    Installation& installation_;
    SetupProgress progress_;
    Overwrite overwrite_ = Overwrite::kYes;
    uint64_t bytesDone_ = 0;  // of the files that are finished
};

}  // namespace

bool CreateDirTree(const Installation& installation) {
    std::vector<Path> directories{installation.destination};
    for (const auto& [number, name] : installation.script.directories)
        directories.push_back(TargetDirectory(installation, name));

    const SetupProgress progress(installation, strings::kCreatingTree);
    for (const Path& directory : directories) {
        progress.ShowItem(PathText(directory));
        if (!progress.KeepGoing()) return false;
        // Checks the result as well, so that success means that a directory stands at the path.
        if (MakeDirectories(directory) && IsDirectory(directory)) continue;
        SetupMessage(progress.window(), fmt::format(strings::kCannotCreateDirectory, PathText(directory)));
        return false;
    }
    return true;
}

bool CopyAllFiles(Installation& installation) {
    Copier copier(installation);
    for (const InfFile& file : installation.script.files) {
        if (!copier.Install(file)) return false;
    }
    return true;
}
