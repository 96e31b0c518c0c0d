/*
 * Provides the installer's backdrop, a maximized window that paints a blue gradient and its own
 * caption as a large title. The constructor registers the window class and creates the window; the
 * destructor undoes both in reverse order, as the class must outlive its window.
 */
#include "setup/installer/background.h"

#include "platform/surface.h"
#include "platform/window.h"
#include "setup/installer/strings.h"

namespace {

constexpr char kBackClass[] = "Setup_Back";
constexpr int kBands = 16;
constexpr int kBlueStep = 15;
constexpr Point kTitleBaseline{32, 80};
constexpr int kTitleHeight = 56;
constexpr int kShadowOffset = 3;

void PaintBackground(Window window) {
    Surface surface(window);
    const Rect client = GetClientRect(window);
    const int height = client.Height() / kBands;
    // Each rectangle reaches to the bottom and the next covers all but its top strip. Blue falls
    // from 240 to 0 in steps of 15. The extra 17th pass paints the rows left by the division: at a
    // height of 1080 the bands are 67 high, and black starts at row 1072.
    for (int band = 0; band <= kBands; ++band) {
        const auto blue = static_cast<uint8_t>(kBlueStep * (kBands - band));
        surface.FillRect({0, band * height, client.right, client.bottom}, {0, 0, blue});
    }
    const Font font({.face = "Times New Roman", .height = kTitleHeight, .bold = true, .italic = true});
    const std::string title = GetCaption(window);
    // The shadow is drawn first, so that the white title lies over it.
    surface.DrawText({kTitleBaseline.x + kShadowOffset, kTitleBaseline.y + kShadowOffset}, title, font, kBlack);
    surface.DrawText(kTitleBaseline, title, font, kWhite);
}

// The installation is left through its dialogs, so a request to close is ignored.
Result BackWndProc(Window window, const Message& message) {
    if (message.id == WM_PAINT) PaintBackground(window);
    return 0;
}

}  // namespace

SetupBackground::SetupBackground() {
    RegisterClass(
        {.name = kBackClass, .procedure = BackWndProc, .paintsItself = true, .icon = "system-software-install"});
    window_ =
        CreateWindow(kBackClass, {.kind = WindowKind::kFrame, .title = strings::kBackgroundTitle, .visible = false});
    // Created hidden and then maximized, so it does not appear at another size first.
    SetWindowState(window_, WindowState::kMaximized);
}

SetupBackground::~SetupBackground() {
    DestroyWindow(window_);
    UnregisterClass(kBackClass);
}
