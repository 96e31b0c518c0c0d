// kavrel-drive: runs the whole program and acts as its user. See docs/testing.md.

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "platform/application.h"
#include "platform/file.h"
#include "platform/library.h"
#include "platform/system.h"
#include "shell/main_loop.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr char kUsage[] = "usage: kavrel-drive SCRIPT [FILE]\n       kavrel-drive --gallery DIR\n";

// Tells a restarted process how far the script has come.
constexpr char kLinesDone[] = "KAVREL_DRIVE_LINES_DONE";

int SaveGallery(const Path& directory) {
    MakeDirectories(directory);
    std::vector<Library> libraries;
    for (const Path& path : ListFiles(ProgramDirectory(), "KV_*.so")) libraries.emplace_back(path);
    for (const DialogTemplate* dialog : std::vector(AllDialogTemplates())) {
        const Window window = CreateDialog(*dialog, {}, {});
        PumpMessages();
        const automation::Problem problem = automation::SaveWindowPicture(window, directory / (dialog->name + ".png"));
        DestroyWindow(window);
        if (problem) {
            std::cerr << *problem << '\n';
            return 1;
        }
    }
    return 0;
}

// Whether memory has been lost by the time the script ends. The process leaves without running its exit handlers, where
// the leak check of the sanitizer build would otherwise run; here the program is still in its loop, so what it holds
// is reachable and only what it has lost is reported.
bool HasLeaked() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// Leaves the program as it stands, unsaved and with its stack in place.
[[noreturn]] void Leave(const Driver& driver, Driver::State state, char** argv) {
    std::cerr << driver.failure();
    std::error_code ignored;
    std::filesystem::remove_all(TempDirectory(), ignored);
    if (state == Driver::kRestart) {
        const bool fromInput = argv[1] == std::string("-");
        setenv(kLinesDone, fromInput ? "0" : std::to_string(driver.linesDone()).c_str(), 1);
        const char* file = driver.restartFile().empty() ? nullptr : driver.restartFile().c_str();
        execl((ProgramDirectory() / "kavrel-drive").c_str(), argv[0], argv[1], file, nullptr);
    }
    _exit(state == Driver::kFinished && !HasLeaked() ? 0 : 1);
}

int RunScript(std::istream& script, char** argv) {
    const char* linesDone = std::getenv(kLinesDone);
    Driver driver(script, linesDone ? LeadingInt(linesDone) : 0);
    unsetenv(kLinesDone);
    automation::SetIdleHook([&](bool waiting) {
        const Driver::State state = driver.Advance(waiting);
        if (state != Driver::kActed && state != Driver::kHeld) Leave(driver, state, argv);
        return state == Driver::kActed;
    });
    automation::SetPumpHook([&] { return driver.WantsPump(); });
    WinMain(argv[2] ? argv[2] : "");
    const Driver::State state = driver.Conclude();
    if (state != Driver::kFinished) Leave(driver, state, argv);
    automation::SetIdleHook({});
    automation::SetPumpHook({});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    std::ifstream file(first);
    if (argc > 3 || (first == "--gallery" ? argc != 3 : first != "-" && !file)) {
        std::cerr << kUsage;
        return 2;
    }
    std::setvbuf(stdin, nullptr, _IONBF, 0);  // so that a restart loses no line
    automation::PreferOffscreen();
    const Application application(argc, argv);
    if (first == "--gallery") return SaveGallery(argv[2]);
    return RunScript(first == "-" ? std::cin : file, argv);
}
