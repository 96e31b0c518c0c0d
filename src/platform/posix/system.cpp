/*
 * Answers questions about the machine and the user's surroundings: directories, time, processor
 * and memory. Environment variables decide on a directory when they hold an absolute path, and
 * fallbacks do otherwise. Temporary files share one private directory, made on the first call of
 * TempDirectory and removed when the program exits normally. Facts about the system are picked out
 * of text files by SystemValue.
 */
#include "platform/system.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "base/charset.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/installation.h"

namespace {

std::optional<Path> DirectoryFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    if (!value || !Path(value).is_absolute()) return {};
    return value;
}

class PrivateDirectory {
  public:
    PrivateDirectory() {
        for (const Path& parent :
             {DirectoryFromEnvironment("TMPDIR").value_or("/tmp"), Path("/tmp"), HomeDirectory()}) {
            // mkdtemp writes the final name over the X's, so it needs a string that it may change.
            // The directory it makes is open to this user alone.
            std::string name = parent / "kavrel-XXXXXX";
            if (!mkdtemp(name.data())) continue;
            path_ = name;
            return;
        }
    }

    ~PrivateDirectory() {
        std::error_code ignored;
        // Without the second test, remove_all would go for /dev/null itself when no directory
        // could be made.
        if (getpid() == owner_ && path_ != kNowhere) std::filesystem::remove_all(path_, ignored);
    }

    const Path& path() const { return path_; }

  private:
    static constexpr char kNowhere[] = "/dev/null";  // nothing can be made below it, so each use reports its failure

    Path path_ = kNowhere;
    pid_t owner_ = getpid();  // a forked child must leave the directory alone
};

// From a file of lines such as "name: value".
std::string SystemValue(const Path& file, std::string_view name, char separator) {
    for (std::string_view line : Split(ReadWholeFile(file).value_or(""), '\n')) {
        const size_t at = line.find(separator);
        // The first match wins, which matters for /proc/cpuinfo, where the names repeat for each
        // processor.
        if (at != line.npos && Trim(line.substr(0, at)) == name) return FromUtf8(Trim(line.substr(at + 1)));
    }
    return {};
}

uint64_t MemoryFigure(std::string_view name) {
    constexpr uint64_t kKibibyte = 1024;
    // The kernel states its figures in kB: 16384 becomes 16777216 bytes. The 64-bit factor makes
    // the product 64 bits wide, as memory sizes soon outgrow 32.
    return LeadingInt(SystemValue("/proc/meminfo", name, ':')) * kKibibyte;
}

}  // namespace

Path ProgramDirectory() {
    std::error_code ignored;
    static const Path directory = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    return directory;
}

Path HomeDirectory() {
    if (const auto home = DirectoryFromEnvironment("HOME")) return *home;
    const passwd* const user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

Path StartDirectory() {
    std::error_code gone;
    const Path directory = std::filesystem::current_path(gone);
    // The current directory may have been deleted while the program was in it.
    return gone ? HomeDirectory() : directory;
}

Path SettingsDirectory() {
    const Path directory = DirectoryFromEnvironment("XDG_CONFIG_HOME").value_or(HomeDirectory() / ".config") / "kavrel";
    MakeDirectories(directory);
    return directory;
}

Path UserDataDirectory() {
    return DirectoryFromEnvironment("XDG_DATA_HOME").value_or(HomeDirectory() / ".local" / "share");
}

Path TempDirectory() {
    static const PrivateDirectory directory;
    return directory.path();
}

Path NewTempPath(std::string_view prefix, std::string_view extension) {
    static int serial = 0;
    // One counter serves all prefixes: "a0001.txt" is followed by "b0002.txt". Only the name is
    // made here, not the file.
    return TempDirectory() / fmt::format("{}{:04}{}", prefix, ++serial, extension);
}

DateTime LocalTime() {
    constexpr int kFirstYear = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
    return {kFirstYear + local.tm_year,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            local.tm_wday};
}

int64_t TickCount() {
    using namespace std::chrono;
    // Only differences between two calls mean anything; the steady clock does not jump when the
    // system time is set.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

SystemInfo GetSystemInfo() {
    utsname kernel{};
    uname(&kernel);
    const std::string name = ReplaceAll(SystemValue("/etc/os-release", "PRETTY_NAME", '='), "\"", "");
    const std::string processor = SystemValue("/proc/cpuinfo", "model name", ':');
    // Where the files give nothing, the names from uname stand in.
    return {.name = name.empty() ? kernel.sysname : name,
            .processor = processor.empty() ? kernel.machine : processor,
            .totalMemory = MemoryFigure("MemTotal"),
            .freeMemory = MemoryFigure("MemAvailable")};
}
