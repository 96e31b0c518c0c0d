/*
 * Keeps the modem settings in one section of the program's profile. The access codes are stored
 * under numbered keys without gaps, and loading stops at the first empty one. Port and dial code
 * fall back to COM2 and tone dialing.
 */
#include "editor/dialler/modem_settings.h"

#include "platform/profile.h"
#include "shell/settings.h"

namespace {

constexpr char kSection[] = "Modem";
constexpr char kPortKey[] = "ComPort", kDialCodeKey[] = "DialCode";
constexpr size_t kDialCodeLength = 4;

std::string AccessCodeKey(int index) { return "AccessCode" + std::to_string(index); }

}  // namespace

ModemSettings LoadModemSettings() {
    ModemSettings settings{
        .port = GetProfileString(szIniPath, kSection, kPortKey, "COM2"),
        .dialCode = GetProfileString(szIniPath, kSection, kDialCodeKey, kToneDialing).substr(0, kDialCodeLength)};
    for (int index = 0; index < kMaxAccessCodes; ++index) {
        const std::string code = GetProfileString(szIniPath, kSection, AccessCodeKey(index));
        if (code.empty()) break;
        settings.accessCodes.push_back(code.substr(0, kMaxAccessCodeLength));
    }
    return settings;
}

void SaveModemSettings(const ModemSettings& settings) {
    const ProfileBatch batch;
    for (int index = 0; index < kMaxAccessCodes; ++index) {
        // Saving 3 codes writes AccessCode0 to AccessCode2 and deletes the keys 3 to 9; otherwise
        // codes left over from a longer list would be loaded again.
        if (index < std::ssize(settings.accessCodes))
            WriteProfileString(szIniPath, kSection, AccessCodeKey(index), settings.accessCodes[index]);
        else DeleteProfileKey(szIniPath, kSection, AccessCodeKey(index));
    }
    WriteProfileString(szIniPath, kSection, kPortKey, settings.port);
    WriteProfileString(szIniPath, kSection, kDialCodeKey, settings.dialCode);
}

// The default means 1200 baud, no parity, 8 data bits and 1 stop bit.
std::string LoadPortMode(const std::string& port) { return GetProfileString(szIniPath, "ports", port, "1200,n,8,1"); }
