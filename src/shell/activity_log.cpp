#include "shell/activity_log.h"

#include <fmt/format.h>

#include "platform/file.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/settings.h"
#include "shell/strings.h"

namespace {

constexpr char kLogName[] = "Kavrel.log";
constexpr int kDefaultLimitKilobytes = 200;
constexpr int64_t kKilobyte = 1024;

Path logPath;  // empty while logging is off

bool HasOutgrownLimit(const Path& path) {
    const std::optional<FileInfo> info = GetFileInfo(path);
    const int kilobytes = GetProfileInt(szIniPath, kProductSection, "Log File Size", kDefaultLimitKilobytes);
    return info && static_cast<int64_t>(info->size) > kilobytes * kKilobyte;
}

std::string LogLine(std::string_view text) {
    const DateTime now = LocalTime();
    return fmt::format("{:02}/{:02}/{:02} | {:02}:{:02}:{:02} | {}\r\n", now.month, now.day, now.year % 100, now.hour,
                       now.minute, now.second, text);
}

}  // namespace

void OpenActivityLog() {
    logPath = ActivityLogPath();
    if (HasOutgrownLimit(logPath)) RemoveFile(logPath);
    WriteActivityLog(strings::kLogStarted);
}

void WriteActivityLog(std::string_view text) {
    if (logPath.empty()) return;
    const bool exists = FileExists(logPath);
    const File log = exists ? File::Open(logPath, Access::kReadWrite) : File::CreateNew(logPath, Share::kDenyNone);
    if (log) {
        std::ignore = log.WriteAt(log.Size(), LogLine(text));
    } else if (!exists) {
        logPath.clear();
    }
}

Path ActivityLogPath() { return szIniPath.parent_path() / kLogName; }

void LogProgramStop() {
    WriteActivityLog(strings::kLogStopped);
    logPath.clear();
}
