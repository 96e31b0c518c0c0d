/*
 * Copies the installer and its libraries to the temporary directory, runs the copy, waits for it
 * and removes the copies, so that Setup does not run from the distribution itself. RunJumpstart
 * returns kSetupWasRun only when the copy ran and succeeded.
 */
#include "setup/jumpstart/jumpstart.h"

#include "base/scoped.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/installation.h"
#include "platform/process.h"
#include "platform/system.h"
#include "setup/jumpstart/strings.h"

namespace {

constexpr char kJumpstartInstance[] = "jumpstart";
constexpr char kLinkedLibraries[] = "lib*.so";

// Returns false so that callers can report and fail in one expression.
bool Fail(const char* text) {
    MessageBox({}, text, strings::kJumpstartCaption, MB_ICONEXCLAMATION);
    return false;
}

Path CopyOf(const Path& original) { return TempDirectory() / original.filename(); }

bool MakeCopy(const Path& original) {
    const File source = File::Open(original, Access::kRead);
    if (!source) return Fail(strings::kCannotOpenInstaller);
    File copy = File::CreateNew(CopyOf(original));
    if (!copy) return Fail(strings::kCannotCreateCopy);
    std::string bytes(source.Size(), '\0');
    if (source.ReadAt(0, bytes) != bytes.size()) return Fail(strings::kBadRead);
    // Close is checked too, since a write error may show only then.
    return (copy.WriteAt(0, bytes) && copy.Close() && MakeExecutable(CopyOf(original))) || Fail(strings::kBadWrite);
}

bool RunCopy(const Path& installer) {
    const auto stayResponsive = [] {
        PumpMessages();
        return true;
    };
    // The argument is the original's path, not the copy's, and so tells the copy where it came
    // from.
    const ProcessResult result =
        RunProcess({.program = CopyOf(installer), .arguments = {installer}, .keepWaiting = stayResponsive});
    return result.Succeeded() || Fail(strings::kCannotRunInstaller);
}

}  // namespace

int RunJumpstart(const Path& distribution) {
    if (!ClaimInstance(kJumpstartInstance)) return kSetupNotRun;

    // A program of ours looks for its libraries beside itself, so they are copied along.
    const Path installer = distribution / kShippedInstaller;
    std::vector<Path> originals = ListFiles(distribution, kLinkedLibraries);
    originals.insert(originals.begin(), installer);
    // Set up before the first copy is made, so a failure halfway removes the earlier ones too.
    const OnExit removeCopies([&] {
        for (const Path& original : originals) RemoveFile(CopyOf(original));
    });
    for (const Path& original : originals) {
        if (!MakeCopy(original)) return kSetupNotRun;
    }
    return RunCopy(installer) ? kSetupWasRun : kSetupNotRun;
}
