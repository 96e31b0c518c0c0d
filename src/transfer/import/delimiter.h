#pragma once

#include <string>

// What ends a document in an imported file.
struct DocumentDelimiter {
    enum Kind { kNone, kPageBreak, kBlankLine, kString, kLineCount };
    static constexpr int kMaxImportedLines = 15950;

    Kind kind = kNone;
    std::string text;                   // for kString; its lines end in CR LF
    bool remove = false;                // else the text begins the next document
    int lineLimit = kMaxImportedLines;  // no document gets more lines, whatever the kind
};

// As the open file's import settings say.
DocumentDelimiter ReadDocumentDelimiter();
