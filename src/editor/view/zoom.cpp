/*
 * Changes the one zoom that all document windows share, by step or through the dialog. Every path
 * ends in SetZoom, which limits the percentage, derives the resolution from it, and only then
 * refreshes the windows so that they use the new scale.
 */
#include "editor/view/zoom.h"

#include <algorithm>

#include "editor/view/font_cache.h"
#include "editor/view/resolution.h"
#include "editor/window/document_window.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"

namespace {

constexpr int kFullSize = 100;
constexpr int kZoomStep = 25;
constexpr int kMinZoom = 15;
constexpr int kMaxZoomIn = 600;
constexpr int kMaxZoomOut = 200;
// Keeps the widest line of the largest font within the range of coordinates.
constexpr int kMaxZoom = 9999;

enum Control { k200 = 104, k100, k75, k50, k25, kCustom, kPercent, kHelp = 31500 };

struct Preset {
    Control button;
    int percent;
};
// ShowScale searches this table by percentage and ChosenScale by button, so an entry needs its
// radio button in the dialog too.
constexpr Preset kPresets[] = {{k200, 200}, {k100, 100}, {k75, 75}, {k50, 50}, {k25, 25}};

const DialogTemplate kZoomDialog{
    "ZOOM", "Zoom",
    Column{
        Group{"&Magnification",
              Column{Radio{k200, "200%"}, Radio{k100, "100%"}, Radio{k75, "75%"}, Radio{k50, "50%"}, Radio{k25, "25%"},
                     Row{Radio{kCustom, "&Custom"}, Edit{kPercent}.Chars(5).Digits(), Label{"%"}, Stretch{}}}},
        OkCancelHelp{kHelp}}};

// Scales the view of all documents, and repaints them.
void SetZoom(int percent) {
    nZoomPercent = std::clamp(percent, kMinZoom, kMaxZoom);
    // Multiplying first keeps the fraction: 96 * 75 / 100 is 72, where 75 / 100 alone would be 0.
    wDpiX = wDpiY = kScreenDpi * nZoomPercent / kFullSize;
    FlushFontCache();
    RefreshDocumentWindows();
}

void ShowScale(Window dialog) {
    const auto preset = std::ranges::find(kPresets, nZoomPercent, &Preset::percent);
    const bool custom = preset == std::end(kPresets);
    const Control button = custom ? kCustom : preset->button;
    // A preset leaves 100 in the number field, ready for a change to Custom.
    SetInt(dialog, kPercent, custom ? nZoomPercent : kFullSize);
    SetChecked(dialog, button);
    SetFocus(dialog, button);
}

int ChosenScale(Window dialog) {
    for (const Preset& preset : kPresets)
        if (IsChecked(dialog, preset.button)) return preset.percent;
    // Read only when no preset is checked; SetZoom limits whatever was typed.
    return GetInt(dialog, kPercent);
}

bool ZOOMMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        ShowScale(dialog);
    } else if (message.IsCommand(IDOK)) {
        SetZoom(ChosenScale(dialog));
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kZoom, kHelp);
    }
    return true;
}

}  // namespace

void ZoomIn() { SetZoom(std::min(nZoomPercent + kZoomStep, kMaxZoomIn)); }
// From 500 percent one step out goes straight to 200, and from 25 percent the result 0 is raised
// to 15.
void ZoomOut() { SetZoom(std::min(nZoomPercent - kZoomStep, kMaxZoomOut)); }

void RunZoomDialog() { DialogBox(kZoomDialog, hwndFrame, ZOOMMSGPROC); }
