/*
 * Finds programs, and runs them either to their end or on their own. Both ways start with Spawn,
 * which gives the child no input and sends its output to a file or nowhere. A started child has to
 * be waited for once: RunProcess does it in its polling loop, or in giveUp when it stops early,
 * and StartProcess leaves it to a thread.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "base/scoped.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/system.h"

namespace {

constexpr char kNullDevice[] = "/dev/null";
constexpr int kLongestPollMilliseconds = 40;
constexpr int64_t kMillisecondsPerSecond = 1000;

// The pointers lead into texts, which must outlive them unchanged; the null tells the system where
// the list ends.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(std::vector<std::string> settings) {
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string_view setting = *inherited;
        // The name keeps its equals sign, so a setting LANG=C replaces an inherited LANG but
        // leaves LANGUAGE alone.
        const std::string_view name = setting.substr(0, setting.find('=') + 1);
        const auto overrides = [&](const std::string& own) { return own.starts_with(name); };
        if (std::ranges::none_of(settings, overrides)) settings.emplace_back(setting);
    }
    return settings;
}

// The child leads a session of its own, so that it can be ended together with all that it starts.
std::optional<pid_t> Spawn(const ProcessRequest& request) {
    constexpr mode_t kOutputMode = 0600;
    std::vector<std::string> arguments = request.arguments;
    arguments.insert(arguments.begin(), request.program);
    std::vector<std::string> environment = EnvironmentWith(request.environment);
    const char* const output = request.outputFile.empty() ? kNullDevice : request.outputFile.c_str();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, kNullDevice, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, kOutputMode);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, kNullDevice, O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The leader of a session also leads a process group with its own id, which RunProcess needs
    // to kill the whole group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, request.program.c_str(), &files, &attributes, PointersTo(arguments).data(),
                                   PointersTo(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

// Blocks until the child ends; a child that nobody waits for would stay a zombie.
void Reap(pid_t child) { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }

}  // namespace

std::vector<Path> SearchPath() {
    const char* const value = std::getenv("PATH");
    std::vector<Path> directories;
    for (const std::string& part : Split(value ? value : "", ':'))
        if (!part.empty()) directories.emplace_back(part);
    return directories;
}

std::optional<Path> FindProgram(std::string_view name) {
    // An unset PATH means the usual directories, but with an empty one nothing is found.
    const std::vector<Path> searched = std::getenv("PATH") ? SearchPath() : std::vector<Path>{"/usr/bin", "/bin"};
    for (const Path& directory : searched) {
        if (!directory.is_absolute()) continue;
        const auto info = GetFileInfo(directory / name);
        if (info && info->executable) return directory / name;
    }
    return {};
}

ProcessResult RunProcess(const ProcessRequest& request) {
    const auto child = Spawn(request);
    if (!child) return {ProcessResult::kNotStarted};
    bool running = true;
    // Covers each early return below, and an exception from keepWaiting. The negative id kills the
    // child's whole group. Once the child has been waited for nothing may be killed, since its id
    // can pass to another process.
    const OnExit giveUp([&] {
        if (!running) return;
        kill(-*child, SIGKILL);
        Reap(*child);
    });
    const int64_t deadline = TickCount() + request.timeLimitSeconds * kMillisecondsPerSecond;
    // Pauses of 1, 2, 4, 8, 16, 32 and then 40 milliseconds: short programs are noticed soon and
    // long ones cost little.
    for (int pause = 1;; pause = std::min(2 * pause, kLongestPollMilliseconds)) {
        int status = 0;
        // Asked before the limits, so a child that has just ended still counts as exited when its
        // time is up.
        if (const pid_t ended = waitpid(*child, &status, WNOHANG); ended != 0) {
            running = false;
            if (ended < 0 || !WIFEXITED(status)) return {ProcessResult::kCrashed};
            return {ProcessResult::kExited, WEXITSTATUS(status)};
        }
        if (request.timeLimitSeconds > 0 && TickCount() >= deadline) return {ProcessResult::kTimedOut};
        if (request.keepWaiting && !request.keepWaiting()) return {ProcessResult::kCancelled};
        Sleep(pause);
    }
}

// True tells only that the program started, not how it ended.
bool StartProcess(const Path& program, const std::vector<std::string>& arguments) {
    const auto child = Spawn({.program = program, .arguments = arguments});
    if (child) std::thread(Reap, *child).detach();
    return child.has_value();
}
