/*
 * Carries out bracketed OCR commands by running a scanning program and a text recogniser and
 * collecting what they print. Setting commands only store values, so they must come before the
 * [SCAN] or [OCR] that uses them. Scan fills pages_, and Recognize joins the text of those pages
 * and sends it to the output file or the clipboard. Each program's output goes through Run into a
 * work file that is kept until the conversation ends.
 */
#include "platform/ocr_conversation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/charset.h"
#include "base/text.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/system.h"

namespace {

using namespace std::string_view_literals;

constexpr char kRecognizer[] = "tesseract";
constexpr char kScanProgram[] = "scanimage";
constexpr char kScanner[] = "SCANNER";
constexpr char kAutomaticLayout[] = "3", kSingleBlock[] = "6";

// The recogniser takes a file that it does not know for a list of other files and addresses to read.
bool IsImageFile(const Path& path) {
    // The sv suffix keeps the zero bytes, at which a plain literal would be cut short.
    constexpr std::string_view kSignatures[] = {"II*\0"sv, "MM\0*"sv, "\x89PNG", "\xFF\xD8", "BM",
                                                "GIF8",    "P4",      "P5",      "P6"};
    std::array<char, 16> start{};
    const File file = File::Open(path, Access::kRead);
    // A file shorter than 16 bytes is refused as well.
    if (!file || file.ReadAt(0, start) != start.size()) return false;
    return std::ranges::any_of(kSignatures, [&](std::string_view signature) {
        return std::string_view(start.data(), start.size()).starts_with(signature);
    });
}

// Paragraphs come with an empty line between them.
std::string ToRichText(std::string_view text) {
    std::string rtf = "{\\rtf1\\ansi ";
    // The carriage return stands for a paragraph break, so that the line ends still left are those
    // within a paragraph and can become blanks.
    for (const char c : ReplaceAll(text, "\n\n", "\r")) {
        if (c == '\r') rtf += "\\par\\par\n";
        else if (c == '\n') rtf += ' ';
        else if (IsAsciiLetter(c) || IsDigit(c) || c == ' ') rtf += c;
        else rtf += fmt::format("\\'{:02x}", static_cast<int>(c));
    }
    return rtf + '}';
}

// The path in "PATH, MODE", which may itself hold commas.
Path PathBeforeMode(std::string_view arguments) { return arguments.substr(0, arguments.rfind(", ")); }

}  // namespace

bool HasOcrProgram() { return FindProgram(kRecognizer).has_value(); }
bool HasScanProgram() { return FindProgram(kScanProgram).has_value(); }

// keepWaiting must hold a function, for it is called without a check while a program runs.
OcrConversation::OcrConversation(std::function<bool()> keepWaiting) : keepWaiting_(std::move(keepWaiting)) {}

OcrConversation::~OcrConversation() {
    for (const Path& file : workFiles_) RemoveFile(file);
}

bool OcrConversation::SendOcrCommand(std::string_view command, int timeoutMilliseconds) {
    // One deadline covers the whole command, so all pages of a scan and their recognition share
    // it.
    deadline_ = TickCount() + timeoutMilliseconds;
    const std::string_view name = command.substr(0, command.find('('));
    std::string_view arguments = command.substr(name.size());
    // Cuts at the last closing parenthesis, so a path may hold some itself: [INPUT](/a(1).tif)
    // gives /a(1).tif.
    if (!arguments.empty()) arguments = arguments.substr(1, arguments.rfind(')') - 1);

    if (name == "[FMTTEXT]") format_ = LeadingInt(arguments);
    else if (name == "[PAGEANALYSIS]") analysePage_ = LeadingInt(arguments) != 0;
    else if (name == "[NBPAGES]") pageCount_ = LeadingInt(arguments);
    else if (name == "[OUTPUT]") output_ = PathBeforeMode(arguments);
    else if (name == "[INPUT]") input_ = arguments;
    else if (name == "[DICO]") dictionary_ = PathBeforeMode(arguments);
    else if (name == "[SCAN]") return Scan();
    else if (name == "[OCR]") return Recognize();
    else if (name == "[SCAN+OCR]") return Scan() && Recognize();
    return true;
}

// A feeder that runs out ends the scan with the pages that it had.
bool OcrConversation::Scan() {
    // Pages of an earlier scan must not reach the next [OCR] if this scan fails.
    pages_.clear();
    if (input_ != kScanner) {
        if (IsImageFile(input_)) pages_.push_back(input_);
        return !pages_.empty();
    }
    while (std::ssize(pages_) < pageCount_) {
        const std::optional<Path> page = Run(kScanProgram, {"--format=tiff", "--resolution=300"});
        if (!page || !IsImageFile(*page)) break;
        pages_.push_back(*page);
    }
    return !pages_.empty();
}

bool OcrConversation::Recognize() {
    std::string text;
    for (const Path& page : pages_) {
        const std::optional<std::string> pageText = RecognizePage(page);
        // One page that fails fails the whole command, before anything is written.
        if (!pageText) return false;
        text += *pageText + '\n';
    }
    // For text of blanks alone the search gives npos, which plus one is 0, so everything is erased
    // and the command fails.
    text.erase(text.find_last_not_of(" \n") + 1);
    if (text.empty()) return false;
    if (format_ == kRichText) return WriteWholeFile(output_, ToRichText(text));
    SetClipboard({.text = ReplaceAll(text, "\n", "\r\n")});
    return true;
}

std::optional<std::string> OcrConversation::RecognizePage(const Path& image) {
    // The argument stdout makes the recogniser print its text, which Run catches in a file.
    std::vector<std::string> arguments{image, "stdout", "--psm", analysePage_ ? kAutomaticLayout : kSingleBlock};
    if (FileExists(dictionary_)) arguments.insert(arguments.end(), {"--user-words", dictionary_});
    const std::optional<Path> output = Run(kRecognizer, std::move(arguments));
    const std::optional<std::string> utf8 = output ? ReadWholeFile(*output) : std::nullopt;
    if (!utf8) return {};
    return ReplaceAll(FromUtf8(*utf8), "\f", "\n");  // between the pages of one file
}

// Returns the file that holds the program's output.
std::optional<Path> OcrConversation::Run(std::string_view program, std::vector<std::string> arguments) {
    const std::optional<Path> path = FindProgram(program);
    if (!path) return {};
    // Listed before the program runs, so that the file of a failed run is removed too.
    const Path output = workFiles_.emplace_back(NewTempPath("ocr"));
    const ProcessResult result =
        RunProcess({.program = *path,
                    .arguments = std::move(arguments),
                    .environment = {"OMP_THREAD_LIMIT=1"},  // more only get in each other's way
                    .outputFile = output,
                    .keepWaiting = [&] { return keepWaiting_() && TickCount() < deadline_; }});
    if (!result.Succeeded()) return {};
    return output;
}
