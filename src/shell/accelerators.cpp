#include "shell/commands.h"
#include "shell/menus.h"

namespace {

constexpr Accelerator kAccelerators[] = {
    {kAlt, 'N', cmd::kFocusFontBox},  // first, so that it can be left out
    {kAlt, 'P', cmd::kPlaceField},
    {kAlt, 'S', cmd::kFocusSizeBox},
    {kCtrl, 'A', cmd::kAddDocument},
    {kCtrl, 'B', cmd::kBold},
    {kCtrl, 'C', cmd::kCopy},
    {kCtrl, 'D', cmd::kStampDate},
    {kCtrl, 'E', cmd::kDataEntry},
    {kCtrl, 'F', cmd::kHyperOnFile},
    {kCtrl, 'G', cmd::kRepaginate},
    {kCtrl, 'I', cmd::kItalic},
    {kCtrl, 'K', cmd::kStrikeout},
    {kCtrl, 'L', cmd::kSpelling},
    {kCtrl, 'N', cmd::kNew},
    {kCtrl, 'O', cmd::kOpen},
    {kCtrl, 'P', cmd::kPrint},
    {kCtrl, 'Q', cmd::kTag},
    {kCtrl, 'R', cmd::kRunReport},
    {kCtrl, 'S', cmd::kSave},
    {kCtrl, 'T', cmd::kStampTime},
    {kCtrl, 'U', cmd::kUnderline},
    {kCtrl, 'V', cmd::kPaste},
    {kCtrl, 'W', cmd::kDial},
    {kCtrl, 'X', cmd::kCut},
    {kCtrl, 'Y', cmd::kHyperOnSelected},
    {kCtrl, 'Z', cmd::kUndelete},
    {kShift, VK_DELETE, cmd::kCut},
    {kAlt, VK_BACK, cmd::kUndelete},
    {kShift, VK_INSERT, cmd::kPaste},
    {kCtrl, VK_INSERT, cmd::kCopy},
    {kNoModifier, VK_F1, cmd::kHelpContents},
    {kShift, VK_F1, cmd::kHelpMode},
    {kNoModifier, VK_F2, cmd::kSetBookmark},
    {kCtrl, VK_F2, cmd::kViewBookmark},
    {kNoModifier, VK_F3, cmd::kRepeatFind},
    {kShift, VK_F3, cmd::kFind},
    {kNoModifier, VK_F4, cmd::kSetLink},
    {kNoModifier, VK_F5, cmd::kAddWithEntryForm},
    {kNoModifier, VK_F6, cmd::kSwitchPane},
    {kNoModifier, VK_F7, cmd::kSpelling},
    {kNoModifier, VK_F8, cmd::kLastDocument},
    {kShift, VK_F8, cmd::kFirstDocument},
    {kNoModifier, VK_F9, cmd::kNextDocument},
    {kShift, VK_F9, cmd::kPreviousDocument},
    {kAlt, VK_HOME, cmd::kFirstDocument},
    {kAlt, VK_END, cmd::kLastDocument},
    {kAlt, VK_PRIOR, cmd::kPreviousDocument},
    {kAlt, VK_NEXT, cmd::kNextDocument},
};

}  // namespace

std::span<const Accelerator> GetAccelerators(bool retrieveBarOpen) {
    return std::span(kAccelerators).subspan(retrieveBarOpen ? 1 : 0);
}
