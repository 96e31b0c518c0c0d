/*
 * Runs the dialog for the settings kept in a file's header: margins, highlight colours, font,
 * document counter, field character, search options and the place for new documents. Init spreads
 * the header over the controls, and TakeSettings packs them back when Accept has checked the
 * input. The chosen font has no control that holds it, so it travels as a NewTextFormat owned by
 * RunFilePreferencesDialog and reaches the document only on OK. Accept then updates what depends
 * on the header: the defaults if asked for, the check mark of the search command, the view and the
 * ruler.
 */
#include <charconv>

#include "base/text.h"
#include "editor/format/line_changes.h"
#include "editor/view/view.h"
#include "platform/font_dialog.h"
#include "platform/profile.h"
#include "platform/surface.h"
#include "shell/colors.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/short_path.h"
#include "shell/font_table.h"
#include "shell/preferences/character_edit.h"
#include "shell/preferences/margin_text.h"
#include "shell/preferences/preferences.h"
#include "shell/preferences/strings.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

// The label of the indent has an id because it is enabled and disabled together with its edit.
enum Control {
    kHelp = 101,
    kFieldChar = 102,
    kAtEnd = 103,
    kAtTop = 104,
    kAfterCurrent = 105,
    kFileFont = 107,
    kDataEntry = 108,
    kSaveAsDefault = 109,
    kForeground = 133,
    kBackground = 136,
    kCaseSensitive = 137,
    kShowAll = 138,
    kSample = 139,
    kIndentType = 150,
    kIndent = 151,
    kLeftRuler = 152,
    kRightRuler = 153,
    kIndentLabel = 154,
    kFileName = 155,
    kCounter = 1011,
};

// The values are the row numbers of the drop list, so InitMargins must add the texts in this
// order.
enum IndentType { kNoIndent, kFirstLine, kHanging };

constexpr Size kColorRowSize{110, 20};
constexpr Size kSampleSize{230, 30};
constexpr int kSwatchInset = 3, kSwatchWidth = 22;
// The foreground takes the bits below this one, the background those from it upwards.
constexpr int kBackgroundShift = 4;  // in FileHeader::bHitColors
constexpr int kSmallestFileFont = 8;

Node ColorList(const char* label, Control list) {
    return Column{Label{label}, List{list}.OwnerDrawn(kColorRowSize).Lines(6)};
}

// The sample is a disabled button that draws itself: it shows the colours but cannot be pressed.
// The counter's limit of 18 characters keeps any number typed there within the int64_t of
// ReadCounter.
const DialogTemplate kFilePreferences{
    "FILEOPTIONS", "File Preferences",
    Column{Row{Label{"File:"}, Label{kFileName}.Grow()},
           Row{Column{Group{"Add new docs to:", Column{Radio{kAtTop, "&Top of File"}, Radio{kAtEnd, "&End of File"},
                                                       Radio{kAfterCurrent, "&After Current Doc"}}},
                      Group{"Options",
                            Column{CheckBox{kCaseSensitive, "&Case Sensitive Searches"},
                                   CheckBox{kShowAll, "&Show all matches"}, CheckBox{kDataEntry, "Turn on Data Entr&y"},
                                   Form{Label{"&Document counter"}, Edit{kCounter}.Chars(11).Limit(18),
                                        Label{"&Field char"}, CharacterEdit(kFieldChar)},
                                   Row{Button{kFileFont, "File Fo&nt"}, Stretch{}}, Stretch{}}}
                          .Grow()},
               Column{Group{"Highlight",
                            Column{Row{ColorList("Fore&ground", kForeground), ColorList("&Background", kBackground)},
                                   Button{kSample, ""}.OwnerDrawn(kSampleSize).Disabled()}},
                      Group{"Ruler", Form{Label{"&Left Ruler"}, Edit{kLeftRuler}, Label{"&Right Ruler"},
                                          Edit{kRightRuler}, Label{"Indent Ty&pe"}, DropList{kIndentType},
                                          Label{kIndentLabel, "Ruler &Indent"}, Edit{kIndent}}}}},
           CheckBox{kSaveAsDefault, "Save as Defa&ult"}, OkCancelHelp{kHelp}}};

// ---- Highlight colours

Color ChosenColor(Window dialog, Control list) { return ColorFromNumber(GetSelectedItem(dialog, list) + 1); }

// Centres the height of the font, then goes down by its ascent. A rectangle with top 10 and height
// 20 and a font of height 16 and ascent 12 give 10 + 2 + 12 = 24.
int CenteredBaseline(const Rect& rect, const Font& font) {
    return rect.top + (rect.Height() - font.Metrics().height) / 2 + font.Metrics().ascent;
}

// The row number is the index in rgColorTable, as InitColors adds the names in that order. In a
// row 110 wide and 20 high at the origin, the swatch covers 3 to 25 across and 3 to 17 down, and
// the name starts at 31.
void DrawColorRow(const DrawItem& item) {
    const NamedColor& color = rgColorTable.at(item.index);
    Rect swatch = item.rect.Inflated(-kSwatchInset, -kSwatchInset);
    swatch.right = swatch.left + kSwatchWidth;
    item.surface.FillRect(swatch, color.color);
    item.surface.FrameRect(swatch, Pen{});
    const Font font = Font::System();
    item.surface.DrawText({swatch.right + 2 * kSwatchInset, CenteredBaseline(item.rect, font)}, color.name, font,
                          GetSysColor(item.selected ? SystemColor::kHighlightText : SystemColor::kWindowText));
}

// Centres three pieces of text as one line and puts the chosen colours on the middle one. In a
// width of 230, pieces of 60, 50 and 40 start at 40, 100 and 150.
void DrawSample(Window dialog, const DrawItem& item) {
    const Font font = Font::System();
    const int before = font.TextWidth(strings::kSampleBefore), hit = font.TextWidth(strings::kSampleHighlighted);
    const int left = item.rect.left + (item.rect.Width() - before - hit - font.TextWidth(strings::kSampleAfter)) / 2;
    const int baseline = CenteredBaseline(item.rect, font);
    const Color plain = GetSysColor(SystemColor::kFaceText);
    // The whole area is filled first, because the sample is drawn again over the old one after
    // each change of colour.
    item.surface.FillRect(item.rect, GetSysColor(SystemColor::kFace));
    // The coloured box reaches just from the ascent to the descent of the text, not over the full
    // height of the button.
    item.surface.FillRect(
        {left + before, baseline - font.Metrics().ascent, left + before + hit, baseline + font.Metrics().descent},
        ChosenColor(dialog, kBackground));
    item.surface.DrawText({left, baseline}, strings::kSampleBefore, font, plain);
    item.surface.DrawText({left + before, baseline}, strings::kSampleHighlighted, font,
                          ChosenColor(dialog, kForeground));
    item.surface.DrawText({left + before + hit, baseline}, strings::kSampleAfter, font, plain);
}

// The rows must exist before one can be selected, so both lists are filled first.
void InitColors(Window dialog, uint8_t hitColors) {
    for (const Control list : {kForeground, kBackground})
        for (const NamedColor& color : rgColorTable) AddItem(dialog, list, color.name);
    // Undoes the packing of TakeSettings. With 16 colours, the byte 0x1E gives row 14 for the
    // foreground and row 1 for the background.
    SelectItem(dialog, kForeground, hitColors % kColorCount);
    SelectItem(dialog, kBackground, hitColors >> kBackgroundShift);
}

// ---- Margins

struct LineMargins {
    // Absolute positions: first applies to the first line of a paragraph, left to the others. The
    // dialog instead shows the smaller of the two and their distance.
    int left, first, right;
};

// Reads the indent type from its list, so that must be selected before. Without an indent the edit
// shows zero, whatever was passed in.
void ShowIndent(Window dialog, int indent) {
    const bool indented = GetSelectedItem(dialog, kIndentType) != kNoIndent;
    Enable(dialog, kIndentLabel, indented);
    Enable(dialog, kIndent, indented);
    SetText(dialog, kIndent, FormatMargin(indented ? indent : 0));
}

void ProposeIndent(Window dialog) { ShowIndent(dialog, ParsePosition(fMetricUnits ? "1" : "0.5")); }

// With left 10 and first 15 the type is a first line indent, with left 15 and first 10 a hanging
// one; both show 10 as the left ruler and 5 as the indent.
void InitMargins(Window dialog, const FileHeader& header) {
    const int left = header.lineLeftMargin, first = header.lineFirstMargin;
    AddItems(dialog, kIndentType, {strings::kNoIndent, strings::kFirstLineIndent, strings::kHangingIndent});
    SelectItem(dialog, kIndentType, left == first ? kNoIndent : left < first ? kFirstLine : kHanging);
    SetText(dialog, kLeftRuler, FormatMargin(std::min(left, first)));
    SetText(dialog, kRightRuler, FormatMargin(header.lineRightMargin));
    ShowIndent(dialog, std::abs(left - first));
}

bool CheckMargin(Window dialog, Control edit, int margin) {
    return CheckPosition(dialog, edit, margin, strings::kMarginLimit);
}

// Nothing when one was refused.
std::optional<LineMargins> ReadMargins(Window dialog) {
    // The reverse of InitMargins. A left ruler of 10 and an indent of 5 become left 15 and first
    // 10 when hanging, left 10 and first 15 for a first line indent. Without an indent both are
    // 10.
    const int left = ParsePosition(GetNumberText(dialog, kLeftRuler));
    const int indent = ParsePosition(GetNumberText(dialog, kIndent));
    const int type = GetSelectedItem(dialog, kIndentType);
    const LineMargins margins{.left = left + (type == kHanging ? indent : 0),
                              .first = left + (type == kFirstLine ? indent : 0),
                              .right = ParsePosition(GetNumberText(dialog, kRightRuler))};
    // The sums are checked, not the typed numbers alone, and the check stops at the first margin
    // refused. TakeSettings narrows the margins to bytes, so it must get only those that passed
    // here.
    if (CheckMargin(dialog, kLeftRuler, margins.left) && CheckMargin(dialog, kRightRuler, margins.right) &&
        CheckMargin(dialog, kIndent, margins.first))
        return margins;
    return {};
}

bool IsLeavingMargin(const Message& message) {
    return message.IsNotice(kIndent, Notice::kKillFocus) || message.IsNotice(kLeftRuler, Notice::kKillFocus) ||
           message.IsNotice(kRightRuler, Notice::kKillFocus);
}

// ---- The rest

void ShowFieldChar(Window dialog) { SetCharacter(dialog, kFieldChar, doc.header.chField); }

// Runs at each change of the edit. A file whose field character is already a blank may keep it;
// restoring it would only put the blank back. Otherwise the old character returns before the
// message appears.
void RefuseBlankFieldChar(Window dialog) {
    if (GetTypedText(dialog, kFieldChar, TextReading::kLiteral) != " " || doc.header.chField == ' ') return;
    ShowFieldChar(dialog);
    MessageBox(dialog, strings::kBlankFieldChar, kProductName);
}

void Init(Window dialog, const FileHeader& header) {
    SetText(dialog, kFileName, ShortenPath(doc.szDocPath) + ".");
    InitColors(dialog, header.bHitColors);
    InitMargins(dialog, header);
    // The header holds the last number given: 41 there is shown as 42, and ReadCounter takes the
    // one off again.
    SetInt(dialog, kCounter, header.documentCounter + 1);
    ShowFieldChar(dialog);
    SetChecked(dialog, kDataEntry, header.fDataEntryDefault);
    SetChecked(dialog, kCaseSensitive, !header.fIgnoreCase);
    SetChecked(dialog, kShowAll, header.fAllOccurrences);
    // Any value other than the two tested shows as the end of the file.
    SetChecked(dialog, header.addPosition == header::kAddAfterCurrent ? kAfterCurrent
                       : header.addPosition == header::kAddAtTop      ? kAtTop
                                                                      : kAtEnd);
}

// Changes only the format passed in, so cancelling the preferences afterwards drops the choice.
void ChooseFileFont(Window dialog, NewTextFormat& format) {
    FontDialog request{.owner = dialog, .effects = false, .minimumPoints = kSmallestFileFont};
    request.initial = {GetFontEntry(format.font).name, format.size, format.bold, format.italic};
    for (const FontTableEntry& entry : lpFontTable) request.faces.push_back(entry.name);
    const std::optional<FontChoice> choice = ChooseFont(request);
    if (!choice) return;
    // If the face is not found among the installed fonts, the old font stays while the size and
    // style chosen are taken. The right side is complete before the assignment, so format.font
    // there is still the old value.
    format = {.size = static_cast<uint8_t>(choice->points),
              .font = static_cast<uint8_t>(FindInstalledFont(choice->face).value_or(format.font)),
              .bold = choice->bold,
              .italic = choice->italic};
}

// The edit shows the number that the next document gets.
uint32_t ReadCounter(Window dialog) {
    const std::string text(Trim(GetNumberText(dialog, kCounter)));
    // Stays 0 when the text does not start with a number; reading ends at the first character that
    // is not a digit.
    int64_t next = 0;
    std::from_chars(text.data(), text.data() + text.size(), next);
    return static_cast<uint32_t>(next - 1);
}

// Needs margins that passed ReadMargins and a field character that passed in Accept, since neither
// is tested again here.
void TakeSettings(Window dialog, const LineMargins& margins, const NewTextFormat& format, FileHeader& header) {
    header.lineLeftMargin = static_cast<uint8_t>(margins.left);
    header.lineFirstMargin = static_cast<uint8_t>(margins.first);
    header.lineRightMargin = static_cast<uint8_t>(margins.right);
    // The header keeps the name of the face, while NewTextFormat holds a number in the font table.
    header.SetFontFace(GetFontEntry(format.font).name);
    header.pointSize = format.size;
    header.fontStyle = (format.bold ? header::kBold : 0) | (format.italic ? header::kItalic : 0);
    header.fAllOccurrences = IsChecked(dialog, kShowAll);
    header.fIgnoreCase = !IsChecked(dialog, kCaseSensitive);
    header.fDataEntryDefault = IsChecked(dialog, kDataEntry);
    header.documentCounter = ReadCounter(dialog);
    header.chField = *TakeCharacter(dialog, kFieldChar);
    // The shift binds more tightly than the bar: foreground 14 and background 1 give 14 | 16 = 30.
    header.bHitColors = static_cast<uint8_t>(GetSelectedItem(dialog, kForeground) | GetSelectedItem(dialog, kBackground)
                                                                                        << kBackgroundShift);
    header.addPosition = IsChecked(dialog, kAtEnd)   ? header::kAddAtEnd
                         : IsChecked(dialog, kAtTop) ? header::kAddAtTop
                                                     : header::kAddAfterCurrent;
}

// All values are written as decimal numbers, the field character too: '#' becomes 35. "Indent"
// gets the absolute position of the first line, not the distance shown in the dialog, and "Case
// Sensitive" gets 0 when the box is checked.
void SaveFileDefaults(const FileHeader& header) {
    const std::pair<const char*, int64_t> numbers[] = {
        {"Point Size", header.pointSize},
        {"Style", header.fontStyle},
        {"Show All", header.fAllOccurrences},
        {"Case Sensitive", header.fIgnoreCase},  // existing settings files fix the meaning of this key
        {"Data Entry", header.fDataEntryDefault},
        {"Field Char", header.documentCounter},  // and of this one
        {"Field", header.chField},
        {"Colors", header.bHitColors},
        {"Add", header.addPosition},
        {"Indent", header.lineFirstMargin},
        {"Left Margin", header.lineLeftMargin},
        {"Right Margin", header.lineRightMargin},
    };
    // Lives until the function returns, so the font and all the numbers are written within it.
    const ProfileBatch batch;
    WriteProfileString(szIniPath, kFileDefaultsSection, "Font", header.FontFace());
    for (const auto& [key, value] : numbers)
        WriteProfileString(szIniPath, kFileDefaultsSection, key, std::to_string(value));
}

// Everything that can be refused comes before the first change. A refused character or margin, or
// a header that could not be changed, leaves the dialog open and the document as it was.
void Accept(Window dialog, const NewTextFormat& format) {
    if (!TakeCharacter(dialog, kFieldChar)) return;
    const std::optional<LineMargins> margins = ReadMargins(dialog);
    if (!margins || !ChangeFileHeader([&](FileHeader& header) { TakeSettings(dialog, *margins, format, header); }))
        return;
    // Set only once the header has been changed, so that the two agree on the font.
    doc.newTextFormat = format;
    if (IsChecked(dialog, kSaveAsDefault)) SaveFileDefaults(doc.header);
    // UpdateCommandStates derives this check mark from the same flag; setting it here shows the
    // change at once.
    SetCommandChecked(cmd::kCaseSensitive, !doc.header.fIgnoreCase);
    InvalidateViewAndRuler();
    EndDialog(dialog, 1);
}

// The order of the tests matters: the sample must come before the general drawing case, which
// takes the item for a row of a colour list. Leaving a margin edit parses its text and writes it
// back in the usual form.
bool FILE_OPMSGPROC(Window dialog, const Message& message, NewTextFormat& format) {
    if (message.id == WM_INITDIALOG) Init(dialog, doc.header);
    else if (message.id == WM_DRAWITEM && message.command == kSample) DrawSample(dialog, *message.item);
    else if (message.id == WM_DRAWITEM) DrawColorRow(*message.item);
    else if (message.IsNotice(kForeground, Notice::kSelChange) || message.IsNotice(kBackground, Notice::kSelChange))
        InvalidateRect(GetDlgItem(dialog, kSample));
    else if (message.IsNotice(kIndentType, Notice::kSelChange)) ProposeIndent(dialog);
    else if (IsLeavingMargin(message))
        SetText(dialog, message.command, FormatMargin(ParsePosition(GetNumberText(dialog, message.command))));
    else if (message.IsNotice(kFieldChar, Notice::kChange)) RefuseBlankFieldChar(dialog);
    else if (message.IsCommand(kFileFont)) ChooseFileFont(dialog, format);
    else if (message.IsCommand(IDOK)) Accept(dialog, format);
    else return HandleCancelAndHelp(dialog, message, cmd::kFilePreferences, kHelp);
    return true;
}

}  // namespace

void RunFilePreferencesDialog(Window owner) {
    // A working copy for ChooseFileFont. The handler refers to it, so it has to exist as long as
    // the dialog runs.
    NewTextFormat format = doc.newTextFormat;
    DialogBox(kFilePreferences, owner,
              [&](Window dialog, const Message& m) { return FILE_OPMSGPROC(dialog, m, format); });
}
