/*
 * Implements the meter control, a framed bar that shows how much of a job is complete. Each window
 * carries its own MeterState, which messages read and write through the kProperties table. A
 * change that moves the bar invalidates the window, and Paint works out the bar's width again from
 * the state.
 */
#include "meter/meter.h"

#include <algorithm>
#include <string>

#include "meter/entry_points.h"
#include "platform/font.h"
#include "platform/surface.h"

namespace {

struct MeterState {
    int64_t wPartsInJob = 100;
    int64_t wPartsComplete = 50;
    int64_t rgbBar = 0xFF0000;
    int64_t rgbBk = 0xFFFFFF;
};

// Ties a pair of messages to the field that they set and get. `shows` is false for the colours,
// because Paint takes its own from the system.
struct Property {
    MessageId set, get;
    int64_t MeterState::*value;
    bool shows;
};

constexpr Property kProperties[] = {
    {METER_SETPARTSINJOB, METER_GETPARTSINJOB, &MeterState::wPartsInJob, true},
    {METER_SETPARTSCOMPLETE, METER_GETPARTSCOMPLETE, &MeterState::wPartsComplete, true},
    {METER_SETBARCOLOR, METER_GETBARCOLOR, &MeterState::rgbBar, false},
    {METER_SETBKCOLOR, METER_GETBKCOLOR, &MeterState::rgbBk, false},
};

constexpr int kPreferredChars = 20;

MeterState& StateOf(Window window) {
    std::any& data = WindowData(window);
    // The first use creates the state with its defaults, so a meter that has been told nothing
    // shows half a bar.
    return data.has_value() ? std::any_cast<MeterState&>(data) : data.emplace<MeterState>();
}

int BarWidth(const MeterState& state, int fullWidth) {
    // This also keeps the division from zero and the clamp below from reversed bounds.
    if (state.wPartsInJob <= 0) return 0;
    const int64_t complete = std::clamp<int64_t>(state.wPartsComplete, 0, state.wPartsInJob);
    // 50 of 100 parts in a width of 81 give 40, as the fraction is dropped. The floating-point
    // product cannot overflow as an int64_t one could.
    return static_cast<int>(static_cast<long double>(complete) * fullWidth / state.wPartsInJob);
}

// The bar must not vanish into the face around it.
Color BarColor() {
    constexpr Color kNavy{0, 0, 128};
    const Color face = GetSysColor(SystemColor::kFace), bar = GetSysColor(SystemColor::kHighlight);
    return face == kNavy || face == bar ? kBlack : bar;
}

void Paint(Window window) {
    const Rect client = GetClientRect(window);
    Rect inner = client.Inflated(-1, -1);
    Surface surface(window);
    surface.FillRect(client, GetSysColor(SystemColor::kFace));
    // Leaving out the corner pixels rounds the frame.
    surface.FillRect(client.Inflated(-1, 0), GetSysColor(SystemColor::kShadow));
    surface.FillRect(client.Inflated(0, -1), GetSysColor(SystemColor::kShadow));
    surface.FillRect(inner, GetSysColor(SystemColor::kWindow));
    // Only the right edge moves, so the rest of the inside keeps the window colour.
    inner.right = inner.left + BarWidth(StateOf(window), inner.Width());
    surface.FillRect(inner, BarColor());
}

void SetProperty(Window window, const Property& property, int64_t value) {
    MeterState& state = StateOf(window);
    const int fullWidth = GetClientRect(window).Inflated(-1, -1).Width();
    // Measured before the value is stored, to compare with the width after it. In a job of 1000
    // parts and a width of 100, going from 500 to 501 leaves it at 50, and nothing is invalidated.
    const int shownWidth = BarWidth(state, fullWidth);
    state.*property.value = value;
    if (!property.shows) return;
    // Long work may report every item; only a bar that has moved is worth drawing.
    if (BarWidth(state, fullWidth) != shownWidth) InvalidateRect(window);
    // Paints what is invalid at once, so the bar advances even while the caller's work keeps
    // messages waiting.
    UpdateWindow(window);
}

bool RegisterControlClass() {
    return RegisterClass({.name = kMeterClass, .procedure = METERWNDFN, .paintsItself = true});
}

}  // namespace

Result METERWNDFN(Window window, const Message& message) {
    for (const Property& property : kProperties) {
        if (message.id == property.get) return StateOf(window).*property.value;
        if (message.id == property.set) {
            SetProperty(window, property, message.value);
            return 0;
        }
    }
    switch (message.id) {
        case WM_CREATE: SetPreferredSize(window, MeasureChromeText(std::string(kPreferredChars, '0'))); return 0;
        case WM_SIZE: InvalidateRect(window); return 0;
        case WM_PAINT: Paint(window); return 0;
        default: return DefWindowProc(window, message);
    }
}

bool LibMain() { return RegisterControlClass(); }

int WEP(int) {
    UnregisterClass(kMeterClass);
    return 1;
}
