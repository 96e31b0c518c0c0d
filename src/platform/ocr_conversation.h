#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/path.h"

// Text recognition, done by `tesseract` and, for a scanner, `scanimage`. It is driven by bracketed commands:
//
//     [FMTTEXT](15,1,1)     15: plain text, for the clipboard; 13: rich text, for the output file
//     [PAGEANALYSIS](1)     0: the page is one block of text
//     [NBPAGES](2)          from the scanner
//     [OUTPUT](PATH, NEW)
//     [INPUT](PATH)         or SCANNER
//     [DICO](PATH, APPEND)  a list of further words, one a line; it need not exist
//     [SCAN]  [OCR]  [SCAN+OCR]
//
// Any other command is accepted and has no effect.

bool HasOcrProgram();
bool HasScanProgram();

class OcrConversation {
  public:
    static constexpr int kRichText = 13, kPlainText = 15;

    // `keepWaiting` is asked about every 40 ms while a program runs; false gives the command up.
    explicit OcrConversation(std::function<bool()> keepWaiting);
    ~OcrConversation();  // removes the scanned pages
    OcrConversation(const OcrConversation&) = delete;
    OcrConversation& operator=(const OcrConversation&) = delete;

    // False when it failed or timed out; for recognition, also when no text was found.
    bool SendOcrCommand(std::string_view command, int timeoutMilliseconds);

  private:
    bool Scan();
    bool Recognize();
    std::optional<std::string> RecognizePage(const Path& image);
    std::optional<Path> Run(std::string_view program, std::vector<std::string> arguments);

    std::function<bool()> keepWaiting_;
    int64_t deadline_ = 0;
    int format_ = kPlainText, pageCount_ = 1;
    bool analysePage_ = true;
    Path input_, output_, dictionary_;
    std::vector<Path> pages_, workFiles_;
};
