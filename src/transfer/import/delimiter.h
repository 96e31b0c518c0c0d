#pragma once

#include <string>

#include "platform/message.h"

// What ends a document in an imported or exported file.
struct DocumentDelimiter {
    enum Kind { kNone, kPageBreak, kBlankLine, kString, kLineCount };
    static constexpr int kMaxImportedLines = 15950;
    static constexpr int kMaxTextLength = 255, kMaxLineCount = 255;

    Kind kind = kNone;
    std::string text;                   // for kString; its lines end in CR LF
    bool remove = false;                // else the text begins the next document
    int lineLimit = kMaxImportedLines;  // no document gets more lines, whatever the kind
};

// As the open file's import settings say.
DocumentDelimiter ReadDocumentDelimiter();

// Makes it the file's setting. An empty string, or a count of 0, is no delimiter. False when the header is locked or
// the disk is full, which has been reported.
bool StoreDocumentDelimiter(const DocumentDelimiter& delimiter);

// Describes the file's delimiter in that control of an Open or Save As dialog.
constexpr int kDelimiterDescriptionControl = 1210;
void ShowDelimiterSetting(Window dialog);
