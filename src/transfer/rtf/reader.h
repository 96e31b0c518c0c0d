#pragma once

#include "transfer/import/document_import.h"
#include "transfer/rtf/paragraph_state.h"
#include "transfer/rtf/parser.h"
#include "transfer/rtf/style_map.h"

namespace rtf {

// Builds the lines of the current document from rich text.
class Reader {
  public:
    // For an insertion.
    Reader(std::string_view source, LineBuilder& lines);
    // For a file, which is cut into documents at the import's delimiter.
    Reader(std::string_view source, DocumentImport& documents);

    // Takes the next element. False at the end of the source, and once the builder takes no more.
    bool Step();

    size_t Position() const { return parser_.Position(); }

    // Whether the source ended inside its first group; known once Step has reached the end.
    bool IsCut() const { return parser_.IsCut(); }

    // Tells the user of objects that were left out. For the end, when the document is whole again.
    void ReportDamagedObjects() const;

  private:
    void Take(char character);
    void Take(const Command& command);
    void Take(const FontTable& fonts);
    void Take(const ColorTable& colors);
    void Take(const PictureEntry& picture);
    void Take(const Object& object);
    void Take(const Bookmark& bookmark);
    void Take(const Link& link);

    void UseStyle(const Style& style);
    bool TakeDelimiter(char character);
    bool MatchRtfDelimiterString(char first);
    bool DelimitsBy(DocumentDelimiter::Kind kind) const { return documents_ && documents_->Delimiter().kind == kind; }

    Parser parser_;
    LineBuilder& lines_;
    DocumentImport* documents_ = nullptr;
    StyleMap styles_;
    std::optional<Style> styleInUse_;
    ParagraphState paragraph_;
    std::string delimiter_;     // with the line ends that the parser gives
    size_t delimiterLeft_ = 0;  // characters of a delimiter just matched that are still to come
    bool metDamagedObject_ = false;
    bool sectionEnded_ = false;  // and the next begins on a new page, unless it says otherwise
};

}  // namespace rtf
