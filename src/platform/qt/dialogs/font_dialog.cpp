/*
 * Runs a modal dialog for choosing a font and returns the choice, or nothing if the user cancels.
 * Fill writes the request's initial values into the controls, which from then on hold the state.
 * ReadChoice turns them back into a FontChoice and falls back to the initial value where a
 * control's content makes no sense. Commands without a branch of their own go to UpdateSample,
 * which stores such a reading in the sample window, and SampleProc paints from it. OK passes
 * through Validate first, so a face, style or size that cannot be understood is refused there
 * instead of silently replaced.
 */
#include "platform/font_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "platform/qt/controls/raw_text.h"
#include "platform/qt/dialogs/refusal.h"
#include "platform/qt/dialogs/strings.h"
#include "platform/surface.h"

namespace {

enum Control {
    kHelp = 1038,
    kStrikeout = 1040,
    kUnderline,
    kEffects = 1072,
    kSample = 1092,
    kFace = 1136,
    kStyle,
    kSize,
    kColor
};

constexpr char kSampleClass[] = "KV_FontSample";
constexpr Size kSampleSize{240, 80};
constexpr int kPointsPerInch = 72;
constexpr int kListLines = 8;

// A style's row is made of these bits.
enum StyleBit { kItalicBit = 1, kBoldBit = 2 };
// The index is both the row in the style list and the sum of the style bits: row 3 is kItalicBit +
// kBoldBit, "Bold Italic". Fill and ReadChoice depend on this order.
constexpr const char* kStyleNames[] = {"Regular", "Italic", "Bold", "Bold Italic"};

constexpr int kUsualSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A colour's index here is its row in the drop list, so ReadChoice can look it up by row. The
// sixteen entries take rows 0 to 15, and an added custom row becomes row 16.
constexpr std::pair<const char*, Color> kColors[] = {
    {"Black", {0, 0, 0}},        {"Maroon", {128, 0, 0}},    {"Green", {0, 128, 0}},  {"Olive", {128, 128, 0}},
    {"Navy", {0, 0, 128}},       {"Purple", {128, 0, 128}},  {"Teal", {0, 128, 128}}, {"Gray", {128, 128, 128}},
    {"Silver", {192, 192, 192}}, {"Red", {255, 0, 0}},       {"Lime", {0, 255, 0}},   {"Yellow", {255, 255, 0}},
    {"Blue", {0, 0, 255}},       {"Fuchsia", {255, 0, 255}}, {"Aqua", {0, 255, 255}}, {"White", {255, 255, 255}},
};

const DialogTemplate kFontDialog{
    "FONT", "Font",
    Column{Row{Column{Label{"&Font:"}, SimpleCombo{kFace}.MinChars(28).Lines(kListLines)}.Grow(),
               Column{Label{"Font St&yle:"}, SimpleCombo{kStyle}.Chars(14).Lines(kListLines)},
               Column{Label{"&Size:"}, SimpleCombo{kSize}.Chars(7).Lines(kListLines)}},
           Row{Panel{kEffects,
                     Group{"Effects", Column{CheckBox{kStrikeout, "Stri&keout"}, CheckBox{kUnderline, "&Underline"},
                                             Row{Label{"&Color:"}, DropList{kColor}.Chars(10)}}}},
               Group{"Sample", Custom{kSampleClass, kSample}.Grow()}.Grow()},
           OkCancelHelp{kHelp}}};

// Points become pixels at the screen's resolution: at 96 dpi, 12 points would give 12 * 96 / 72 =
// 16 pixels.
void PaintSample(Window sample, const FontChoice& choice) {
    const Font font({choice.face, MulDiv(choice.points, kScreenDpi, kPointsPerInch), choice.bold, choice.italic,
                     choice.underline, choice.strikeout});
    const Rect client = GetClientRect(sample);
    // Centres the text, but a text wider than the window starts at 0 so that its beginning stays
    // in view. The y value is the baseline: in a client 80 high, a height of 20 and an ascent of
    // 16 give 30 + 16 = 46.
    const Point start{std::max(0, (client.Width() - font.TextWidth(strings::kFontSample)) / 2),
                      (client.Height() - font.Metrics().height) / 2 + font.Metrics().ascent};
    Surface surface(sample);
    surface.FillRect(client, kWhite);
    surface.DrawText(start, strings::kFontSample, font, choice.color);
    // Drawn last, so that a large sample text cannot cover the frame.
    surface.FrameRect(client, {GetSysColor(SystemColor::kShadow)});
}

Result SampleProc(Window sample, const Message& message) {
    // Null until UpdateSample has stored a choice. A paint message that comes earlier goes to the
    // default procedure.
    const auto* const choice = std::any_cast<FontChoice>(&WindowData(sample));
    if (message.id == WM_CREATE) SetPreferredSize(sample, kSampleSize);
    else if (message.id == WM_SIZE) InvalidateRect(sample);
    else if (message.id == WM_PAINT && choice) PaintSample(sample, *choice);
    else return DefWindowProc(sample, message);
    return 0;
}

// Text that is not in the list is typed into the edit part, so an unlisted face or a size such as
// 13 still shows.
void SelectOrType(Window dialog, int combo, const std::string& text) {
    const int row = FindItem(dialog, combo, text);
    if (row == kNoItem) SetText(dialog, combo, text);
    else SelectItem(dialog, combo, row);
}

void FillColors(Window dialog, Color initial) {
    for (const auto& [name, color] : kColors) AddItem(dialog, kColor, name);
    // When nothing matches, found is the end of the table, and its distance from the start is 16,
    // the row of the custom item added next. This holds as long as the list was empty before and
    // keeps the order of adding.
    const auto found = std::ranges::find(kColors, initial, &std::pair<const char*, Color>::second);
    if (found == std::end(kColors)) AddItem(dialog, kColor, strings::kCustomColor);
    SelectItem(dialog, kColor, int(found - kColors));
}

void Fill(Window dialog, const FontDialog& request) {
    const FontChoice& initial = request.initial;
    AddItems(dialog, kFace, request.faces);
    // The machine's own fonts are listed when the caller names none.
    if (request.faces.empty()) {
        for (const FontFace& face : InstalledFonts()) AddItem(dialog, kFace, face.name);
    }
    for (const char* name : kStyleNames) AddItem(dialog, kStyle, name);
    for (int size : kUsualSizes) {
        if (size >= request.minimumPoints && size <= request.maximumPoints)
            AddItem(dialog, kSize, std::to_string(size));
    }
    FillColors(dialog, initial.color);
    SelectOrType(dialog, kFace, initial.face);
    SelectItem(dialog, kStyle, (initial.bold ? kBoldBit : 0) | (initial.italic ? kItalicBit : 0));
    SelectOrType(dialog, kSize, std::to_string(initial.points));
    SetChecked(dialog, kStrikeout, initial.strikeout);
    SetChecked(dialog, kUnderline, initial.underline);
    Show(dialog, kEffects, request.effects);
    Show(dialog, kHelp, bool(request.help));
    SetFocus(dialog, kFace);
}

// The row that the combo box's text names, or begins to.
int NamedRow(Window dialog, int combo) {
    // An exact match goes first, so "Bold" means that row and not "Bold Italic", while "Ital" can
    // still find "Italic". Empty text skips the search by prefix, since an empty prefix begins any
    // name.
    const std::string text(Trim(GetText(dialog, combo)));
    const int exact = FindItem(dialog, combo, text);
    return exact != kNoItem || text.empty() ? exact : FindItemByPrefix(dialog, combo, text);
}

// A document may use a face that this machine lacks, and keeps it unless the user chooses another.
std::optional<std::string> ChosenFace(Window dialog, const FontDialog& request) {
    // Compares the untouched text before looking at the list, so an initial face that the list
    // lacks passes Validate too.
    if (GetText(dialog, kFace) == request.initial.face) return request.initial.face;
    const int row = NamedRow(dialog, kFace);
    return row == kNoItem ? std::nullopt : std::optional(GetItemText(dialog, kFace, row));
}

// Both limits are valid sizes. Nothing is returned outside them, which ReadChoice answers with the
// initial size and Validate with a refusal.
std::optional<int> ChosenSize(Window dialog, const FontDialog& request) {
    const int points = GetInt(dialog, kSize);
    return points >= request.minimumPoints && points <= request.maximumPoints ? std::optional(points) : std::nullopt;
}

// What makes no sense stays as it was at the start.
FontChoice ReadChoice(Window dialog, const FontDialog& request) {
    // Starts from the initial choice and not from the last sample, so a half-typed name that
    // matches no row shows the initial face again.
    FontChoice choice = request.initial;
    choice.face = ChosenFace(dialog, request).value_or(choice.face);
    choice.points = ChosenSize(dialog, request).value_or(choice.points);
    if (const int style = NamedRow(dialog, kStyle); style != kNoItem) {
        // Splits the row back into its bits: row 2 has kBoldBit set and kItalicBit clear, so it is
        // bold and upright.
        choice.bold = style & kBoldBit;
        choice.italic = style & kItalicBit;
    }
    choice.strikeout = IsChecked(dialog, kStrikeout);
    choice.underline = IsChecked(dialog, kUnderline);
    const int color = GetSelectedItem(dialog, kColor);
    // The custom row lies past the table's end. It stands for the initial colour, which choice
    // already holds.
    if (color != kNoItem && color < std::ssize(kColors)) choice.color = kColors[color].second;
    return choice;
}

// The sample keeps its own FontChoice, so painting does not read the controls. The new value must
// be in place before the repaint is asked for.
void UpdateSample(Window dialog, const FontDialog& request) {
    const Window sample = GetDlgItem(dialog, kSample);
    WindowData(sample) = ReadChoice(dialog, request);
    InvalidateRect(sample);
}

// Stops at the first refusal, so the user sees one message at a time and the focus stays on the
// control it speaks of. Colour and effects need no check, as they cannot hold free text.
bool Validate(Window dialog, const FontDialog& request) {
    if (!ChosenFace(dialog, request)) return RefuseControl(dialog, kFace, strings::kNoSuchFont);
    if (NamedRow(dialog, kStyle) == kNoItem) return RefuseControl(dialog, kStyle, strings::kNoSuchStyle);
    return ChosenSize(dialog, request) ||
           RefuseControl(dialog, kSize,
                         fmt::format(strings::kSizeOutOfRange, request.minimumPoints, request.maximumPoints));
}

}  // namespace

std::optional<FontChoice> ChooseFont(const FontDialog& request) {
    // Must come before DialogBox, because the template creates a control of this class.
    RegisterClass({.name = kSampleClass, .procedure = SampleProc, .paintsItself = true});
    std::optional<FontChoice> choice;
    DialogBox(kFontDialog, request.owner, [&](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) {
            Fill(dialog, request);
            // Needs the filled controls, as it reads the choice back from them.
            UpdateSample(dialog, request);
        } else if (message.IsCommand(IDOK)) {
            // The message counts as handled, but without EndDialog the dialog stays open for a
            // correction.
            if (!Validate(dialog, request)) return true;
            choice = ReadChoice(dialog, request);
            EndDialog(dialog, IDOK);
        } else if (message.IsCommand(IDCANCEL)) {
            EndDialog(dialog, IDCANCEL);
        } else if (message.IsCommand(kHelp) || message.id == WM_DIALOGHELP) {
            if (request.help) request.help();
        } else if (message.id == WM_COMMAND) {
            // Catches what the branches above leave, such as a new selection or typed text. It
            // must stay behind them, since OK, Cancel and Help are commands too.
            UpdateSample(dialog, request);
        } else {
            return false;
        }
        return true;
    });
    // Still empty unless OK got past Validate.
    return choice;
}
