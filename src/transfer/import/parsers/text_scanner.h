#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "transfer/import/delimiter.h"

// A line of a text file, or as much of one as lies between two documents' ends. It may hold control characters.
struct TextPiece {
    enum End {
        kLine,
        kRecord,    // a NUL, by which the DOS version parts the records of one document
        kDocument,  // also at the end of the text
        kNothing,   // the line goes on in the next piece
    };
    std::string_view text;
    End end;
};

// Cuts decoded text at its line ends, at the delimiter and, when it ends with a NUL, at its NULs. It counts no lines.
class TextScanner {
  public:
    // Both must outlive the scanner.
    TextScanner(std::string_view text, const DocumentDelimiter& delimiter);

    // Text that ends with a line end has an empty last piece.
    std::optional<TextPiece> Next();

    size_t Position() const { return position_; }

  private:
    enum class Nuls { kText, kEndDocuments, kEndRecords };

    std::optional<TextPiece::End> TakeEnd();
    TextPiece::End TakeLineEnd();
    TextPiece::End TakeNuls();
    size_t MatchDelimiterString() const;

    std::string_view text_;
    const DocumentDelimiter& delimiter_;
    Nuls nuls_ = Nuls::kText;
    std::array<bool, 256> mayEndPiece_{};
    size_t position_ = 0;
    size_t keptUntil_ = 0;  // the end of a delimiter that stays in the text
    bool done_ = false;
};

// Whether the line begins a Lexis/Nexis document, as "LEVEL 1 - 12 OF 40 STORIES" does.
bool IsLexisHeaderLine(std::string_view line);
