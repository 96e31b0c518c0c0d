#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"

// What any custom control needs in order to be placed by a dialog editor.

constexpr size_t kMaxControlTypes = 12;

struct CTLTYPE {
    int type = 0;
    Size size;  // in dialog units
    uint32_t style = 0;
    std::string description;
};

struct CTLINFO {
    int version = 0;
    std::string className, title;
    std::vector<CTLTYPE> types;
};

// The editor's record of one control.
struct CTLSTYLE {
    int id = 0;
    uint32_t style = 0;
};

// The editor's translations between ids and their symbolic names. Nothing when it refuses the text.
using StrToIdProc = std::function<std::optional<int>(const std::string& text)>;
using IdToStrProc = std::function<std::string(int id)>;

CTLINFO ControlInfo(int version, std::string className, std::string title);

// False when the control has all the types that it can have.
bool AddControlType(CTLINFO& info, CTLTYPE type);

// Runs a dialog that edits `style`, and is true when it ended with IDOK.
bool ShowStyleDlg(const DialogTemplate& dialog, Window parent, DialogProc procedure, CTLSTYLE& style,
                  StrToIdProc strToId, IdToStrProc idToStr);

// For that dialog's procedure. Outside ShowStyleDlg they give nothing and change nothing.
std::string GetIdString();
bool SetIdValue(const std::string& text);  // false when the editor refuses it
