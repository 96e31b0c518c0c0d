#pragma once

#include <optional>

struct OcrSettings {
    bool formatted = false;  // rich text that is imported, rather than plain text that is pasted
    bool fromFile = false;   // else from the scanner
    bool pageAnalysis = true;
    bool changeDictionary = false;
    int pages = 1;
    // The recogniser neither learns nor starts a new dictionary: these two are shown and stored, and nothing else reads
    // them.
    int learnMode = 0;
    int appendToDictionary = 1;
};

// Starts from the stored settings, and stores those that it returns. Nothing when the user cancelled.
std::optional<OcrSettings> RunOcrDialog();
