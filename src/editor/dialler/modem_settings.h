#pragma once

#include <string>
#include <vector>

constexpr char kToneDialing[] = "ATDT", kPulseDialing[] = "ATDP";
constexpr char kNoAccessCode[] = "<none>";
constexpr int kMaxAccessCodes = 10;
constexpr int kMaxAccessCodeLength = 24;

struct ModemSettings {
    std::string port;  // "COM1" to "COM4", or a device's path
    std::string dialCode;
    std::vector<std::string> accessCodes;  // each a prefix, then perhaps "#" and a suffix
};

ModemSettings LoadModemSettings();
void SaveModemSettings(const ModemSettings& settings);

// The speed and framing of a port, as SerialPort takes them.
std::string LoadPortMode(const std::string& port);
