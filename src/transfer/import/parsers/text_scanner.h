#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
    // All of the text at once. Both must outlive the scanner.
    TextScanner(std::string_view text, const DocumentDelimiter& delimiter);

    // Text that comes a piece at a time, through Append: `end` is the last few characters of all of it, which say how
    // NULs part it. The delimiter must outlive the scanner.
    TextScanner(const DocumentDelimiter& delimiter, std::string_view end);
    // Takes the next piece, and keeps of the earlier ones only what has not been handed out: the pieces handed out
    // before are gone.
    void Append(std::string_view more, bool last);
    // Whether Next gave nothing only because the scanner needs the next piece to go on.
    bool NeedsMore() const { return !done_ && !last_; }

    // Text that ends with a line end has an empty last piece.
    std::optional<TextPiece> Next();

    // Of all the text, also of the pieces that are gone.
    uint64_t Position() const { return dropped_ + position_; }
    // Whether all of the text has been scanned.
    bool AtEnd() const { return last_ && position_ == text_.size(); }

  private:
    enum class Nuls { kText, kEndDocuments, kEndRecords };

    void Prepare(std::string_view end);
    bool SeesFarEnough() const;
    std::optional<TextPiece::End> TakeEnd();
    TextPiece::End TakeLineEnd();
    TextPiece::End TakeNuls();
    size_t MatchDelimiterString() const;

    std::string_view text_;
    std::string held_;  // of text that comes in pieces: what is left of the earlier ones, and the newest
    const DocumentDelimiter& delimiter_;
    Nuls nuls_ = Nuls::kText;
    std::array<bool, 256> mayEndPiece_{};
    size_t position_ = 0;
    size_t keptUntil_ = 0;  // the end of a delimiter that stays in the text
    uint64_t dropped_ = 0;  // of the text that came in pieces, what is gone
    bool last_ = true;
    bool done_ = false;
};

// Whether the line begins a Lexis/Nexis document, as "LEVEL 1 - 12 OF 40 STORIES" does.
bool IsLexisHeaderLine(std::string_view line);
