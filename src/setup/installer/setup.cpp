/*
 * Runs one installation from start to end. RunSetup makes sure that neither the program nor
 * another Setup is running, reads the script, and asks for a destination until one has the room
 * and its directories can be made. Install then copies the files and does the finishing steps, and
 * the outcome is shown. One Installation object carries script, answers and copying results
 * through all of it.
 */
#include "setup/installer/setup.h"

#include <fmt/format.h>

#include <new>

#include "base/scoped.h"
#include "meter/meter.h"
#include "platform/file.h"
#include "platform/installation.h"
#include "platform/library.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "setup/installer/background.h"
#include "setup/installer/copy_files.h"
#include "setup/installer/desktop.h"
#include "setup/installer/dialogs.h"
#include "setup/installer/strings.h"

namespace {

constexpr char kSetupInstance[] = "setup";
constexpr char kScriptFile[] = "SETUP.INF";
constexpr char kMasterSettingsFile[] = "KAVREL.ORI";
constexpr char kTemplateDirectoryKey[] = "Kavrel Template Dir";
constexpr char kSettingsFile[] = "KAVREL.INI";
constexpr char kRetiredSettingsFile[] = "KAVREL.INI.old";
constexpr uint64_t kKilobyte = 1024;

// From a copy, so that the disk can be taken out. Without it there is only no meter.
Library LoadMeter(const Path& source) {
    const Path copy = TempDirectory() / kMeterLibrary;
    const std::optional<std::string> bytes = ReadWholeFile(source / kMeterLibrary);
    return bytes && WriteWholeFile(copy, *bytes) ? Library(copy) : Library();
}

bool QuerySetupInf(Installation& installation) {
    const Path path = installation.source / kScriptFile;
    std::string failure;
    try {
        const std::optional<std::string> text = ReadWholeFile(path);
        // A missing file is parsed as empty text, which lists no files and so is not usable; text
        // then decides which message fits.
        installation.script = ParseSetupInf(text.value_or(""));
        if (installation.script.IsUsable()) return true;
        failure = text ? fmt::format(strings::kScriptUnusable, PathText(path))
                       : fmt::format(strings::kScriptNotFound, PathText(path));
    } catch (const std::bad_alloc&) {
        failure = strings::kNoMemoryToRun;
    }
    SetupMessage(installation.background, failure);
    return false;
}

bool CheckFreeSpace(const Installation& installation) {
    // Rounds down: 2047.9K free counts as 2047 and fails a need of 2048.
    const uint64_t available = FreeDiskSpace(installation.destination) / kKilobyte;
    const uint64_t needed = installation.script.kilobytesNeeded;
    if (available >= needed) return true;
    SetupMessage(installation.background,
                 fmt::format(strings::kTooLittleSpace, PathText(installation.destination), available, needed));
    return false;
}

bool PrepareDestination(Installation& installation) {
    // A failed check asks again; a cancel in the dialog ends the loop.
    while (AskDestination(installation)) {
        if (CheckFreeSpace(installation) && CreateDirTree(installation)) return true;
    }
    return false;
}

bool CopyBesideInfoPanel(Installation& installation) {
    const Window panel = CreateInfoPanel(installation.background);
    // Destroys the panel on each way out, an exception included.
    const OnExit closePanel([&] { DestroyWindow(panel); });
    return CopyAllFiles(installation);
}

bool WriteMasterSettings(const Installation& installation) {
    // No template directory means nothing to write, which counts as success.
    return installation.templateDirectory.empty() ||
           WriteProfileString(installation.destination / kMasterSettingsFile, strings::kProduct, kTemplateDirectoryKey,
                              installation.templateDirectory.native());
}

// The program then builds the user's settings afresh from the master.
bool RetireOldSettings() {
    const Path settings = SettingsDirectory() / kSettingsFile;
    return !FileExists(settings) || RenameFile(settings, SettingsDirectory() / kRetiredSettingsFile);
}

bool Install(Installation& installation) {
    if (!CopyBesideInfoPanel(installation)) {
        // Even after a partial copy the template directory found so far is recorded; the outcome
        // is false whether or not this works.
        WriteMasterSettings(installation);
        return false;
    }
    // A retry starts again at the first step, so each has to bear repeating. The old settings are
    // retired last, so they stay in place as long as an earlier step fails.
    while (!WriteMasterSettings(installation) || !AssociateDocumentFiles(installation) || !RetireOldSettings()) {
        if (!AskRetry(installation.background, strings::kCannotCreateFile)) return false;
    }
    // The program is usable without its menu entry.
    if (installation.addGroup) MakeProgmanGroup(installation);
    return true;
}

}  // namespace

void RunSetup(const Path& source) {
    if (IsInstanceRunning(kMainProgramInstance)) {
        SetupMessage({}, strings::kExitProgramFirst);
        return;
    }
    if (!ClaimInstance(kSetupInstance)) return;

    // Declared before the background so that the library is released after the windows are gone.
    const Library meter = LoadMeter(source);
    const SetupBackground background;
    Installation installation{.background = background.window(), .source = source};
    // Leaving here shows no closing message, since no files have been copied yet.
    if (!QuerySetupInf(installation) || !PrepareDestination(installation)) return;
    const bool complete = Install(installation);
    SetupMessage(installation.background, complete ? strings::kInstalled : strings::kNotComplete);
}
