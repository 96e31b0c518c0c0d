#include "shell/about.h"

#include <fmt/format.h>

#include "platform/surface.h"
#include "platform/system.h"
#include "search/engine/money.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace {

enum Control {
    kLogo = 101,
    kMemory = 104,
    kTitle = 105,
    kResources = 123,
    kFileSize = 227,
    kFileModeLabel = 228,
    kFileMode = 229,
    kSystem = 1234,
};

constexpr Size kLogoButtonSize{210, 230};
constexpr int kLogoSide = 176;
constexpr int kCreditsTimer = 4321;
constexpr int kCreditsTickMs = 100;
constexpr int kLinesPerRound = 40;
constexpr int kKilobyte = 1024;

// clang-format off
constexpr std::string_view kCredits[] = {
    "Kavrel", "The free-form text database", "",
    "Design and programming", "The Kavrel developers", "",
    "Testing", "Everyone who reported a fault", "",
    "Toolkit", "Qt", "",
    "Icons", "The Breeze theme", "",
    "Fonts", "The Liberation family", "",
    "And thanks to you", "for trusting us", "with your notes",
};
// clang-format on

const DialogTemplate kAbout{
    "ABOUT", "About Kavrel",
    Column{Row{Button{kLogo, ""}.OwnerDrawn(kLogoButtonSize).Tip("Click for the credits"),
               Column{Label{kTitle, kProductTitle}.Heading().Centered(), Label{kSystem}.Centered(), Separator{},
                      Form{Label{"File Size:"}, Label{kFileSize}.MinChars(22), Label{kFileModeLabel, "File Mode:"},
                           Label{kFileMode, "Read Only"}, Label{"Memory:"}, Label{kMemory}, Label{"System Resources:"},
                           Label{kResources}},
                      Stretch{}}},
           Buttons{Button{IDOK, "OK"}.Default()}}};

// How far the credits have risen, in pixels; nothing while they are off.
using CreditsOffset = std::optional<int>;

void Init(Window dialog) {
    const SystemInfo system = GetSystemInfo();
    SetText(dialog, kSystem, system.name);
    SetText(dialog, kMemory, GroupThousands(std::to_string(system.freeMemory / kKilobyte), false) + " KB Free");
    const uint64_t percentFree = system.totalMemory ? system.freeMemory * 100 / system.totalMemory : 0;
    SetText(dialog, kResources, fmt::format("{:02}% Free", percentFree));

    const bool fileOpen = hwndCurDoc && doc.hDocFile;
    SetText(dialog, kFileSize, GroupThousands(std::to_string(fileOpen ? doc.header.nextFree : 0), false) + " bytes");
    for (const Control control : {kFileModeLabel, kFileMode}) Show(dialog, control, fileOpen && doc.fReadOnly);
    SetFocus(dialog, IDOK);
}

int LineHeight(const Font& font) { return font.Metrics().height + font.Metrics().externalLeading; }

// The lines rise from the bottom edge and wipe the logo as they go.
void DrawCredits(const DrawItem& item, int offset) {
    const Font font = Font::System();
    int top = item.rect.bottom - offset % (kLinesPerRound * LineHeight(font));
    item.surface.SetClip(item.rect);
    item.surface.FillRect({item.rect.left, top, item.rect.right, item.rect.bottom}, GetSysColor(SystemColor::kFace));
    for (const std::string_view line : kCredits) {
        const int left = item.rect.left + (item.rect.Width() - font.TextWidth(line)) / 2;
        item.surface.DrawText({left, top + font.Metrics().ascent}, line, font, GetSysColor(SystemColor::kFaceText));
        top += LineHeight(font);
    }
}

void DrawLogo(const DrawItem& item, CreditsOffset credits) {
    item.surface.FillRect(item.rect, GetSysColor(SystemColor::kFace));
    const int dx = (item.rect.Width() - kLogoSide) / 2, dy = (item.rect.Height() - kLogoSide) / 2;
    item.surface.DrawIcon(item.rect.Inflated(-dx, -dy), kLogoIcon);
    if (credits) DrawCredits(item, *credits);
}

void MoveCredits(Window dialog, CreditsOffset& credits, CreditsOffset to) {
    if (!to) KillTimer(dialog, kCreditsTimer);
    else if (!credits) SetTimer(dialog, kCreditsTimer, kCreditsTickMs);
    credits = to;
    InvalidateRect(GetDlgItem(dialog, kLogo));
}

bool ABOUTMSGPROC(Window dialog, const Message& message, CreditsOffset& credits) {
    if (message.id == WM_INITDIALOG) Init(dialog);
    else if (message.id == WM_DRAWITEM) DrawLogo(*message.item, credits);
    else if (message.id == WM_TIMER && credits) MoveCredits(dialog, credits, *credits + 1);
    else if (message.IsCommand(kLogo)) MoveCredits(dialog, credits, credits ? CreditsOffset{} : 0);
    else if (message.IsCommand(IDOK)) EndDialog(dialog, 1);
    else return HandleCancelAndHelp(dialog, message, cmd::kAbout);
    return true;
}

}  // namespace

void RunAboutDialog(Window owner) {
    CreditsOffset credits;
    DialogBox(kAbout, owner, [&](Window dialog, const Message& m) { return ABOUTMSGPROC(dialog, m, credits); });
}
