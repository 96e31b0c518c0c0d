/*
 * Asks the user for the options of a recognition run and keeps them in the profile file between
 * runs. RunOcrDialog loads the stored settings, hands them by reference to the dialog procedure,
 * and returns them if the dialog ends with a non-zero result. ShowSettings fills the controls when
 * the dialog opens, small handlers keep dependent controls in step with clicks, and Accept reads
 * the controls back, stores them and ends the dialog.
 */
#include "editor/ocr/ocr_dialog.h"

#include "editor/ocr/strings.h"
#include "platform/ocr_conversation.h"
#include "platform/profile.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"

namespace {

constexpr char kSection[] = "Reveduza";

// clang-format off
enum Control {
    kScanner = 100, kFile, kUnformatted, kFormatted, kPageAnalysis, kLearnMode, kPages, kChangeDictionary, kAppend, kNew,
    kKeepLoaded, kHelp = 26000,
};
// clang-format on

// The recogniser does not learn, so it has nothing to start a new dictionary with, and it ends with each page.
const DialogTemplate kOcrDialog{
    "OCR", "OCR",
    Column{
        Row{Group{"Input Source", Column{Radio{kScanner, "&Scanner"}, Radio{kFile, "&File"}}}.Grow(),
            Group{"Text Type", Column{Radio{kUnformatted, "&Unformatted Text"}, Radio{kFormatted, "Fo&rmatted Text"}}}
                .Grow()},
        CheckBox{kPageAnalysis, "Auto Pa&ge Analysis"},
        Row{Label{"# of &Page(s)"}, Edit{kPages}.Chars(3).Limit(2).Digits(), Label{"to Scan"}, Stretch{}},
        CheckBox{kLearnMode, "&Learn Mode"}.Disabled(), CheckBox{kKeepLoaded, "&Keep OCR software loaded"}.Disabled(),
        CheckBox{kChangeDictionary, "Change OCR &Dictionary"},
        Group{"Dictionary", Row{Radio{kAppend, "&Append"}, Radio{kNew, "&New"}.Disabled(), Stretch{}}},
        OkCancelHelp{kHelp}}};

OcrSettings LoadOcrSettings() {
    const auto read = [](const char* key, int fallback) { return GetProfileInt(szIniPath, kSection, key, fallback); };
    // FormatType counts as rich text for any value but kPlainText, and PartialPage is stored the
    // other way round: 0 means that page analysis is on. With no stored keys the result is plain
    // text from the scanner, one page, with analysis.
    return {.formatted = read("FormatType", OcrConversation::kPlainText) != OcrConversation::kPlainText,
            .fromFile = read("Input", 0) != 0,
            .pageAnalysis = read("PartialPage", 0) == 0,
            .changeDictionary = read("Dict", 0) != 0,
            .pages = read("Pages", 1),
            .learnMode = read("Verify", 0),
            .appendToDictionary = read("Append", 1)};
}

void SaveOcrSettings(const OcrSettings& settings) {
    const ProfileBatch batch;
    const auto write = [](const char* key, int value) { WriteProfileInt(szIniPath, kSection, key, value); };
    write("FormatType", settings.formatted ? OcrConversation::kRichText : OcrConversation::kPlainText);
    write("Verify", settings.learnMode);
    write("PartialPage", !settings.pageAnalysis);
    write("Input", settings.fromFile);
    write("Pages", settings.pages);
    write("Dict", settings.changeDictionary);
    write("Append", settings.appendToDictionary);
}

// New stays greyed: only Append can be chosen.
void ShowDictionaryUse(Window dialog, const OcrSettings& settings) {
    SetChecked(dialog, settings.appendToDictionary == 1 ? kAppend : kNew);
    Enable(dialog, kAppend, IsChecked(dialog, kChangeDictionary));
}

void ShowSettings(Window dialog, const OcrSettings& settings) {
    const bool canScan = HasScanProgram();
    Enable(dialog, kScanner, canScan);
    // Without a scan program File is chosen whatever was stored, and OK then stores File as the
    // input.
    SetChecked(dialog, settings.fromFile || !canScan ? kFile : kScanner);
    SetChecked(dialog, settings.formatted ? kFormatted : kUnformatted);
    SetChecked(dialog, kPageAnalysis, settings.pageAnalysis);
    SetChecked(dialog, kChangeDictionary, settings.changeDictionary);
    SetChecked(dialog, kLearnMode, settings.learnMode == 1);
    // Has to follow the setting of the Change box, because it reads that box to decide whether
    // Append is enabled.
    ShowDictionaryUse(dialog, settings);
    SetInt(dialog, kPages, settings.pages);
}

// One page is forced when the button is found checked. The earlier count is not remembered: after
// 5, a click on File and one on Scanner, the field is enabled again and holds 1.
void FixPageCountIfChecked(Window dialog, Control button) {
    const bool single = IsChecked(dialog, button);
    if (single) SetInt(dialog, kPages, 1);
    Enable(dialog, kPages, !single);
}

void Accept(Window dialog, OcrSettings& settings) {
    // A count below 1 leaves the settings and the profile untouched. The field takes two digits at
    // most, so typed counts that pass run from 1 to 99.
    if (GetInt(dialog, kPages) <= 0) return RefuseEntry(dialog, kPages, strings::kInvalidPageCount);
    // Learn mode is carried over from the loaded settings, since its box is greyed. The Append
    // value can change only to 1: a loaded 0 survives if Append is not chosen.
    settings = {.formatted = IsChecked(dialog, kFormatted),
                .fromFile = IsChecked(dialog, kFile),
                .pageAnalysis = IsChecked(dialog, kPageAnalysis),
                .changeDictionary = IsChecked(dialog, kChangeDictionary),
                .pages = GetInt(dialog, kPages),
                .learnMode = settings.learnMode,
                .appendToDictionary = IsChecked(dialog, kAppend) ? 1 : settings.appendToDictionary};
    SaveOcrSettings(settings);
    EndDialog(dialog, 1);
}

bool OCRMSGPROC(Window dialog, const Message& message, OcrSettings& settings) {
    if (message.id == WM_INITDIALOG) ShowSettings(dialog, settings);
    else if (message.IsCommand(kScanner) || message.IsCommand(kFile)) FixPageCountIfChecked(dialog, kFile);
    else if (message.IsCommand(kPageAnalysis)) FixPageCountIfChecked(dialog, kPageAnalysis);
    else if (message.IsCommand(kChangeDictionary)) ShowDictionaryUse(dialog, settings);
    else if (message.IsCommand(IDOK)) Accept(dialog, settings);
    else return HandleCancelAndHelp(dialog, message, cmd::kOcr, kHelp);
    return true;
}

}  // namespace

std::optional<OcrSettings> RunOcrDialog() {
    OcrSettings settings = LoadOcrSettings();
    const auto procedure = [&](Window dialog, const Message& message) { return OCRMSGPROC(dialog, message, settings); };
    if (!DialogBox(kOcrDialog, hwndFrame, procedure)) return {};
    return settings;
}
