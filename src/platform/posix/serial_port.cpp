/*
 * Opens a serial port by name, sets its line mode and writes bytes to it. The constructor turns a
 * name such as "COM2" into a device file and keeps the descriptor only if it is a terminal;
 * Configure parses a mode string into termios flags, and Write makes a single attempt. All three
 * pass their results through Body::Check, which saves errno for Error.
 */
#include "platform/serial_port.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <fstream>
#include <map>

#include "base/text.h"
#include "platform/file.h"
#include "platform/posix/descriptor.h"

namespace {

constexpr std::string_view kPortPrefix = "COM";
constexpr int kDevicesOfAKind = 32;

// The kernel makes device files for built-in ports that are not there, and gives those the type 0.
bool IsPresent(const std::string& device) {
    int type = 0;
    std::ifstream file("/sys/class/tty/" + device + "/type");
    // A port whose type cannot be read counts as present; only a stated 0 rules it out.
    return FileExists("/dev/" + device) && (!(file >> type) || type != 0);
}

// Empty when the machine has no such port.
Path DevicePath(const std::string& name) {
    if (!StartsWithIgnoringCase(name, kPortPrefix)) return name;
    // Counts down over the ports that are present: with ttyS0 and ttyUSB0, "COM2" goes from 2 to 1
    // at ttyS0 and reaches 0 at ttyUSB0. "COM0" falls below 0 at the first port and finds nothing.
    int remaining = LeadingInt(name.substr(kPortPrefix.size()));
    for (const char* kind : {"ttyS", "ttyUSB", "ttyACM"}) {
        for (int number = 0; number < kDevicesOfAKind; ++number) {
            const std::string device = fmt::format("{}{}", kind, number);
            if (IsPresent(device) && --remaining == 0) return "/dev/" + device;
        }
    }
    return {};
}

bool ApplyMode(std::string_view mode, termios& line) {
    static const std::map<int, speed_t> kSpeeds{{110, B110},     {300, B300},     {600, B600},      {1200, B1200},
                                                {2400, B2400},   {4800, B4800},   {9600, B9600},    {19200, B19200},
                                                {38400, B38400}, {57600, B57600}, {115200, B115200}};
    static const std::map<std::string, tcflag_t> kFormats[] = {{{"n", 0}, {"e", PARENB}, {"o", PARENB | PARODD}},
                                                               {{"5", CS5}, {"6", CS6}, {"7", CS7}, {"8", CS8}},
                                                               {{"1", 0}, {"2", CSTOPB}}};
    // "COM1:9600,n,8,1" and "9600,n,8,1" give the same four fields; further ones are ignored.
    const std::vector<std::string> fields = Split(ToLower(Split(mode, ':').back()), ',');
    const auto speed = kSpeeds.find(LeadingInt(fields[0]));
    if (speed == kSpeeds.end() || fields.size() <= std::size(kFormats)) return false;

    cfmakeraw(&line);
    line.c_iflag &= ~(IXON | IXOFF);
    // Replaces the character size that cfmakeraw has set, so that the loop adds its flags to none
    // but these two. The speed comes last because Linux keeps it in c_cflag as well, where this
    // assignment would wipe it.
    line.c_cflag = CLOCAL | CREAD;
    for (size_t i = 0; i < std::size(kFormats); ++i) {
        const auto flags = kFormats[i].find(std::string(Trim(fields[i + 1])));
        if (flags == kFormats[i].end()) return false;
        line.c_cflag |= flags->second;
    }
    return cfsetspeed(&line, speed->second) == 0;
}

}  // namespace

struct SerialPort::Body {
    posix::Descriptor device;
    int error = 0;

    bool Check(bool succeeded) {
        // Call Check straight after the system call, while errno is still its own. A later success
        // does not clear the stored error.
        if (!succeeded) error = errno;
        return succeeded;
    }
};

SerialPort::SerialPort(const std::string& name) : body_(std::make_unique<Body>()) {
    posix::Descriptor device(open(DevicePath(name).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (body_->Check(device && isatty(device.get()))) body_->device = std::move(device);
}

SerialPort::~SerialPort() {
    if (!body_->device) return;
    // Waits until everything written has gone out; dropping DTR and RTS earlier could make the
    // other side hang up in mid-message.
    tcdrain(body_->device.get());
    const int modemLines = TIOCM_DTR | TIOCM_RTS;
    ioctl(body_->device.get(), TIOCMBIC, &modemLines);
}

SerialPort::operator bool() const { return bool(body_->device); }

int SerialPort::Error() const { return body_->error; }

bool SerialPort::Configure(std::string_view mode) {
    const int device = body_->device.get();
    termios line{};
    if (!body_->Check(tcflush(device, TCIOFLUSH) == 0 && tcgetattr(device, &line) == 0)) return false;
    // ApplyMode can fail without setting errno; a bad mode is then reported as EINVAL.
    errno = EINVAL;
    return body_->Check(ApplyMode(mode, line) && tcsetattr(device, TCSANOW, &line) == 0);
}

bool SerialPort::Write(std::string_view bytes) {
    errno = EAGAIN;  // what a short write means
    return body_->Check(write(body_->device.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
}
