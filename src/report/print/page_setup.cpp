/*
 * Runs the Page Setup dialog. PageSetup holds working copies of the file's and the document's
 * margins, and the edits show whichever set the option buttons choose. SwitchSettings saves the
 * edits to one set before it shows the other, and Accept writes the chosen set back. The Header
 * and Footer buttons open EditPageArea, which stores its text on its own OK, apart from this
 * dialog's.
 */
#include <algorithm>
#include <cmath>

#include "editor/format/line_changes.h"
#include "editor/window/gates.h"
#include "report/print/header_editor.h"
#include "report/print/print_commands.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

enum Control {
    kPortrait = 107,
    kLandscape = 108,
    kFileSettings = 110,
    kDocumentSettings = 111,
    kHeader = 119,
    kFooter = 129,
    kTop = 1102,
    kBottom = 1104,
    kLeft = 1106,
    kRight = 1108,
    kHelp = 1600,
};

constexpr int kMaxMarginText = 19;
// MarginText shows a smaller margin as 2, so accepting the dialog untouched raises a margin of 0
// or 1 to 2.
constexpr int kLeastShownMargin = 2;

Node MarginEdit(int id) { return Edit{id}.Chars(10).Limit(kMaxMarginText); }

const DialogTemplate kPageSetup{
    "PAGESET", "Page Setup",
    Column{
        Group{"Options", Row{Radio{kFileSettings, "F&ile settings"}, Radio{kDocumentSettings, "&Document settings"}}},
        Row{Group{"Margins", Form{Label{"&Top:"}, MarginEdit(kTop), Label{"&Bottom:"}, MarginEdit(kBottom),
                                  Label{"&Left:"}, MarginEdit(kLeft), Label{"&Right:"}, MarginEdit(kRight)}},
            Column{Group{"Orientation", Column{Radio{kPortrait, "&Portrait"}, Radio{kLandscape, "L&andscape"}}},
                   Button{kHeader, "H&eader..."}, Button{kFooter, "&Footer..."}}},
        Buttons{Button{IDOK, "&OK"}, Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

constexpr std::pair<int, uint8_t PageMargins::*> kMarginEdits[] = {{kTop, &PageMargins::top},
                                                                   {kBottom, &PageMargins::bottom},
                                                                   {kLeft, &PageMargins::left},
                                                                   {kRight, &PageMargins::right}};

// Reading truncates, so the figure errs upward: half a thousandth of an inch is rounded up, and centimetres get extra.
std::string MarginText(int margin) {
    // In sixteenths of an inch a margin of 5 is 0.3125 and shows as 0.313, which reads back as
    // 5.008 and so as 5. Shown as 0.312 it would read as 4.992 and shrink to 4.
    constexpr double kThousandths = 1000, kExtraCentimetres = 0.05;
    const double length = PositionToLength(std::max(margin, kLeastShownMargin));
    return LengthText(std::round((length + (fMetricUnits ? kExtraCentimetres : 0)) * kThousandths) / kThousandths,
                      "{:.3f}");
}

uint8_t ParseMargin(std::string_view text) {
    // One position more than the largest is let through here, and the minimum below brings the
    // result back to kMaxPosition. A negative length becomes 0.
    const double longest = PositionToLength(kMaxPosition + 1);
    const auto length = static_cast<float>(std::clamp(ParseLength(text), 0.0, longest));
    return static_cast<uint8_t>(std::min<double>(length / PositionToLength(1), kMaxPosition));
}

// The members read doc when the object is made, so it has to be created anew for each run of the
// dialog.
struct PageSetup {
    PageMargins file = doc.header.pageMargins, document = doc.rgbDocMargins;
    bool fileShown = doc.header.useFilePageSettings;

    // The set follows fileShown at the time of the call, so what is in the edits must be read
    // before fileShown changes.
    PageMargins& Shown() { return fileShown ? file : document; }
    PageSettings Settings() const { return fileShown ? PageSettings::kFile : PageSettings::kDocument; }
};

void ShowMargins(Window dialog, const PageMargins& margins) {
    for (const auto& [edit, margin] : kMarginEdits) SetText(dialog, edit, MarginText(margins.*margin));
}

void ReadMargins(Window dialog, PageMargins& margins) {
    for (const auto& [edit, margin] : kMarginEdits) margins.*margin = ParseMargin(GetNumberText(dialog, edit));
}

void Fill(Window dialog, PageSetup& setup) {
    SetChecked(dialog, setup.fileShown ? kFileSettings : kDocumentSettings);
    SetChecked(dialog, doc.fLandscape ? kLandscape : kPortrait);
    ShowMargins(dialog, setup.Shown());
}

void SwitchSettings(Window dialog, PageSetup& setup) {
    // Still the old set: the edits are kept there, and come back when the user switches again.
    ReadMargins(dialog, setup.Shown());
    setup.fileShown = IsChecked(dialog, kFileSettings);
    ShowMargins(dialog, setup.Shown());
}

void Accept(Window dialog, PageSetup& setup) {
    ReadMargins(dialog, setup.Shown());
    // The choice between the two sets is kept in the file header in both cases, but the file's
    // margins are written just when they are the ones shown. Edits to the set not shown are
    // dropped.
    const bool stored = ChangeFileHeader([&](FileHeader& header) {
        header.useFilePageSettings = setup.fileShown;
        if (setup.fileShown) header.pageMargins = setup.file;
    });
    // If the header could not be changed, the dialog stays open and doc keeps its margins and
    // orientation.
    if (!stored) return;
    if (!setup.fileShown) {
        doc.rgbDocMargins = setup.document;
        MarkDocumentChanged();
    }
    // The orientation is set for either choice, and only after the header was stored.
    doc.fLandscape = IsChecked(dialog, kLandscape);
    EndDialog(dialog, 1);
}

// True means that the message was handled. Header and Footer act on the settings shown at that
// moment, even if the choice has not been accepted yet.
bool PAGEMSGPROC(PageSetup& setup, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Fill(dialog, setup);
    else if (message.IsCommand(kFileSettings) || message.IsCommand(kDocumentSettings)) SwitchSettings(dialog, setup);
    else if (message.IsCommand(kHeader)) EditPageArea(dialog, PageArea::kHeader, setup.Settings());
    else if (message.IsCommand(kFooter)) EditPageArea(dialog, PageArea::kFooter, setup.Settings());
    else if (message.IsCommand(IDOK)) Accept(dialog, setup);
    else return HandleCancelAndHelp(dialog, message, cmd::kPageSetup, kHelp);
    return true;
}

}  // namespace

void RunPageSetupDialog() {
    // Lives until the modal dialog returns, as the handler holds a reference to it.
    PageSetup setup;
    DialogBox(kPageSetup, hwndFrame, std::bind_front(PAGEMSGPROC, std::ref(setup)));
}
