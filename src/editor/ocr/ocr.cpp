/*
 * Has an external OCR program read a page from a scanner or an image file and brings the text into
 * the editor. RunOcrCommand gets the settings, PrepareJob turns them into a job with all its
 * paths, and Converse sends that to the program as bracketed commands while a progress window
 * offers to cancel. Formatted text comes back through a temporary RTF file and is imported; plain
 * text is pasted from the clipboard.
 */
#include "editor/ocr/ocr.h"

#include <fmt/format.h>

#include "editor/clipboard/clipboard.h"
#include "editor/ocr/ocr_dialog.h"
#include "editor/ocr/strings.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/file_dialog.h"
#include "platform/ocr_conversation.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"
#include "transfer/rtf/import_rtf.h"

namespace {

// A setting gets 3 seconds, while scanning or recognition may take 800 seconds, a little over 13
// minutes.
constexpr int kSettingTimeout = 3'000, kWorkTimeout = 800'000;  // milliseconds
constexpr char kStandardDictionary[] = "KAVREL.DUS";

const DialogTemplate kOcrProgress{
    "OCR_PROGRESS", "OCR", Column{Label{"Reading the page..."}.MinChars(36), Buttons{Button{IDCANCEL, "Cancel"}}}};

struct OcrJob {
    OcrSettings settings;
    Path image;  // empty for the scanner
    Path dictionary;
    Path result;  // takes formatted text
};

// kNoPage can arise only with page analysis, where scanning is a command of its own. Without it, a
// failed scan also ends as kNoText.
enum class Outcome { kRecognized, kCancelled, kNoPage, kNoText };

std::optional<Path> PickFile(FileDialog request) {
    request.owner = hwndFrame;
    request.fileMustExist = true;
    request.showHelp = false;
    const std::optional<FileChoice> choice = GetOpenFileName(request);
    return choice ? std::optional(choice->path) : std::nullopt;
}

std::optional<Path> PickOcrImageFile() {
    return PickFile(
        {.title = strings::kImageTitle,
         .directory = GetProfileString(szIniPath, kImportExportSection, "Import Directory", StartDirectory().native()),
         .filters = {{strings::kTiffFiles, "*.tif;*.tiff"}, {strings::kOtherImages, "*.png;*.jpg;*.jpeg;*.bmp;*.gif"}},
         .defaultExtension = ".tif"});
}

std::optional<Path> PickOcrDictionary() {
    return PickFile({.title = strings::kDictionaryTitle,
                     .directory = SettingsDirectory(),
                     .filters = {{strings::kDictionaryFiles, "*.dus"}},
                     .defaultExtension = ".dus"});
}

// Nothing when the user chose no image after all.
std::optional<OcrJob> PrepareJob(const OcrSettings& settings) {
    // An empty path stands for the scanner and goes on; an empty optional means that the file
    // dialog was cancelled, and ends the job.
    const std::optional<Path> image = settings.fromFile ? PickOcrImageFile() : Path();
    if (!image) return {};
    // Cancelling this dialog does not end the job: the standard dictionary is used, as when no
    // change was asked for.
    const std::optional<Path> dictionary = settings.changeDictionary ? PickOcrDictionary() : std::nullopt;
    return OcrJob{settings, *image, dictionary.value_or(SettingsDirectory() / kStandardDictionary),
                  NewTempPath("ocr", ".rtf")};
}

// The replies to these commands are not looked at; the outcome rests on the scan and recognition
// commands that follow.
void SendSettings(OcrConversation& ocr, const OcrJob& job) {
    const auto send = [&](const std::string& command) { ocr.SendOcrCommand(command, kSettingTimeout); };
    const OcrSettings& settings = job.settings;
    send(fmt::format("[FMTTEXT]({},1,1)",
                     settings.formatted ? OcrConversation::kRichText : OcrConversation::kPlainText));
    send("[LAYOUT](default)");
    send("[INTERLEARN](0)");
    send(fmt::format("[VIEWAFTERSCAN]({:d})", !settings.pageAnalysis));
    send(fmt::format("[PAGEANALYSIS]({:d})", settings.pageAnalysis));
    send(fmt::format("[NBPAGES]({})", settings.pages));
    // Plain text needs no output file, since RunOcr takes it from the clipboard.
    if (settings.formatted) send(fmt::format("[OUTPUT]({}, NEW)", job.result.native()));
    send(fmt::format("[INPUT]({})", settings.fromFile ? job.image.native() : "SCANNER"));
    send(fmt::format("[DICO]({}, APPEND)", job.dictionary.native()));
}

Outcome ScanAndRecognize(OcrConversation& ocr, const OcrSettings& settings) {
    if (settings.pageAnalysis && !ocr.SendOcrCommand("[SCAN]", kWorkTimeout)) return Outcome::kNoPage;
    const bool recognized = ocr.SendOcrCommand(settings.pageAnalysis ? "[OCR]" : "[SCAN+OCR]", kWorkTimeout);
    return recognized ? Outcome::kRecognized : Outcome::kNoText;
}

Outcome Converse(const OcrJob& job) {
    bool cancelled = false;
    const ScopedValue longOperation(fLongOperation, true);
    const Window progress = CreateDialog(kOcrProgress, hwndFrame, [&](Window, const Message& message) {
        // Once set, this stays set: later messages cannot undo a cancel.
        cancelled |= message.IsCommand(IDCANCEL);
        return message.IsCommand(IDCANCEL);
    });
    EnableWindow(hwndFrame, false);
    const OnExit close([&] {
        // The frame is enabled before the progress window goes, so that it can become active
        // again.
        EnableWindow(hwndFrame);
        DestroyWindow(progress);
    });

    // Pumping messages here lets the progress window react to its Cancel button during a
    // conversation; a false result reports the cancel.
    OcrConversation ocr([&] {
        PumpMessages(progress);
        return !cancelled;
    });
    SendSettings(ocr, job);
    const Outcome outcome = ScanAndRecognize(ocr, job.settings);
    ocr.SendOcrCommand("[ENDAPPLICATION]", kSettingTimeout);
    // A cancel takes precedence over the outcome, so that a command it cut short is not reported
    // to the user as a failure.
    return cancelled ? Outcome::kCancelled : outcome;
}

// The text goes to the end of the current document, unless that is where imports go: then it makes a new one.
void ImportResult(const Path& path) {
    const std::string rtf = ReadWholeFile(path).value_or("");
    // The exclusive or flips this one flag and leaves the other bits: if it was set, it is clear
    // for the import, and the other way round.
    const ScopedValue position(doc.header.importPosition, doc.header.importPosition ^ header::kImportIntoCurrent);
    DocumentImport documents;
    ImportRtfFile(rtf, documents);
    documents.Finish();
}

void ReportFailure(Outcome outcome, const OcrJob& job) {
    std::string text = strings::kNothingRecognized;
    if (outcome == Outcome::kNoPage)
        text = job.settings.fromFile ? fmt::format(strings::kNotAnImage, PathText(job.image)) : strings::kScanFailed;
    ShowMessage(text, MB_ICONEXCLAMATION);
}

void RunOcr(const OcrSettings& settings) {
    // Tested before PrepareJob, so that nobody picks files for a program that is not there.
    if (!HasOcrProgram()) {
        ShowMessage(strings::kCannotRunOcr, MB_ICONHAND);
        return;
    }
    const std::optional<OcrJob> job = PrepareJob(settings);
    if (!job) return;
    // Removes the temporary file on each way out from here, be it success, failure or cancel.
    const OnExit removeResult([&] { RemoveFile(job->result); });
    const Outcome outcome = Converse(*job);
    SetFocus(hwndCurDoc);

    if (outcome == Outcome::kRecognized) settings.formatted ? ImportResult(job->result) : PasteFromClipboard();
    else if (outcome != Outcome::kCancelled) ReportFailure(outcome, *job);
    UpdateCommandStates();
    InvalidateDocumentView();
}

}  // namespace

void RunOcrCommand() {
    const std::optional<OcrSettings> settings = RunOcrDialog();
    // Saving is asked about only after the dialog was accepted, and a refusal there stops the
    // command.
    if (settings && ConfirmSaveChanges()) RunOcr(*settings);
}
