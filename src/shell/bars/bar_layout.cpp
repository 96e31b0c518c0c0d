#include "shell/bars/bar_layout.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/profile.h"
#include "shell/bars/button_catalog.h"
#include "shell/commands.h"
#include "shell/settings.h"

namespace {

constexpr char kVersionKey[] = "Toolbar Version";
constexpr char kLayoutVersion[] = "2.0b";
constexpr int kEndOfList = 255;
constexpr int kGap = 0;

// clang-format off
const std::vector<int> kDefaultCommands[kBarRowCount] = {
    {cmd::kNew, cmd::kOpen, cmd::kSave, cmd::kPrint, kGap,
     cmd::kPack, kGap,
     cmd::kImport, kGap,
     cmd::kAddDocument, cmd::kAddWithEntryForm, kGap,
     cmd::kCut, cmd::kCopy, cmd::kPaste, kGap,
     cmd::kFirstDocument, cmd::kPreviousDocument, cmd::kNextDocument, cmd::kLastDocument, kGap,
     cmd::kTag, cmd::kGotoTagged, kGap,
     cmd::kRunReport, kGap,
     cmd::kZoomIn, cmd::kZoomOut, kGap,
     cmd::kDial, kGap,
     cmd::kCaseSensitive, kGap,
     cmd::kHelpMode},
    {cmd::kBold, cmd::kItalic, cmd::kUnderline, kGap,
     cmd::kAlignLeft, cmd::kAlignCenter, cmd::kAlignRight, kGap,
     cmd::kLeftTab, cmd::kCenterTab, cmd::kRightTab, cmd::kDecimalTab, kGap,
     cmd::kSingleSpacing, cmd::kOneAndHalfSpacing, cmd::kDoubleSpacing, kGap,
     cmd::kStampDate, cmd::kStampTime, cmd::kSpelling},
};
// clang-format on

std::string EntryKey(BarRow row, size_t position) {
    return fmt::format("{}{}", row == kToolBarRow ? 'T' : 'F', position + 1);
}

BarList ReadBarList(BarRow row) {
    BarList list;
    for (size_t position = 0; position < kMaxBarEntries; ++position) {
        const int entry = GetProfileInt(kLocalIniFile, kProductSection, EntryKey(row, position), kEndOfList);
        if (entry == kEndOfList) break;
        if (entry >= 0 && entry < kButtonCatalogSize) list.push_back(entry);
    }
    return list;
}

void WriteBarList(BarRow row) {
    size_t position = 0;
    for (const int entry : barLists[row])
        WriteProfileInt(kLocalIniFile, kProductSection, EntryKey(row, position++), entry);
    WriteProfileInt(kLocalIniFile, kProductSection, EntryKey(row, position), kEndOfList);
}

}  // namespace

BarList DefaultBarList(BarRow row) {
    BarList list;
    for (const int command : kDefaultCommands[row]) {
        const ButtonCatalogEntry* entry = FindCatalogEntry(command);
        list.push_back(entry ? static_cast<int>(entry - ButtonCatalog().data()) : kGapEntry);
    }
    return list;
}

void LoadButtonBarLayout() {
    const bool current =
        EqualsIgnoringCase(GetProfileString(kLocalIniFile, kProductSection, kVersionKey), kLayoutVersion);
    for (const BarRow row : {kToolBarRow, kFormatBarRow}) {
        barLists[row] = current ? ReadBarList(row) : BarList{};
        if (barLists[row].empty()) barLists[row] = DefaultBarList(row);
    }
}

void SaveButtonBarLayout() {
    const ProfileBatch batch;
    WriteProfileString(kLocalIniFile, kProductSection, kVersionKey, kLayoutVersion);
    WriteBarList(kToolBarRow);
    WriteBarList(kFormatBarRow);
}
