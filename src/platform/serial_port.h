#pragma once

#include <memory>
#include <string>
#include <string_view>

// A serial line to write to, without flow control. It closes with the object, once what was written has gone out, and
// drops DTR and RTS then.
class SerialPort {
  public:
    // "COM1" to "COM4" are the machine's first four serial ports; any other name is the path of a terminal device.
    explicit SerialPort(const std::string& name);
    ~SerialPort();

    // Whether it opened.
    explicit operator bool() const;

    // The system's number for the last failure.
    int Error() const;

    // Discards what waits in both directions and sets the line to "1200,n,8,1" (speed, parity, data bits, stop bits),
    // which may follow a "COM2:".
    [[nodiscard]] bool Configure(std::string_view mode);

    // All of it, or false. Never waits.
    [[nodiscard]] bool Write(std::string_view bytes);

  private:
    struct Body;
    std::unique_ptr<Body> body_;
};
