/*
 * Imports plain, formatted and Lexis/Nexis text. Both paths decode a file, hand the offsets of its
 * "?" characters to the importer, and let a TextScanner cut the text into pieces that end at a
 * line, at a document or at nothing. Plain text goes line by line into a PlainImport, while
 * formatted text goes piece by piece into a DocumentImport, which is also open to other readers
 * through ImportFormattedFile.
 */
#include "shell/settings.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/document_import.h"
#include "transfer/import/parsers/plain_text.h"
#include "transfer/import/parsers/text_scanner.h"
#include "transfer/import/plain_import.h"
#include "transfer/import/readers/readers.h"

namespace {

bool ImportTextFile(std::string_view text, const DocumentDelimiter& delimiter, PlainImport& documents) {
    if (!documents.BeginFile(text.size())) return false;
    TextScanner scanner(text, delimiter);
    std::string begun;  // the start of a line that goes on
    // Once all of the text has been scanned, what is left is the empty rest behind its last line end, which a stop
    // there does not keep from the file's last document.
    const auto goesOn = [&] {
        return documents.ReportProgress(scanner.Position()) || scanner.Position() == text.size();
    };
    for (std::optional<TextPiece> piece; goesOn() && (piece = scanner.Next());) {
        // A piece that ends at nothing is kept until its line is whole: "ab" and then "cd" with a
        // line end are added as one line, "abcd". The joined text is a view of `begun`, which may
        // therefore be cleared only after AddLine.
        if (piece->end == TextPiece::kNothing || !begun.empty()) piece->text = begun.append(piece->text);
        // Must come before EndDocument, so that the characters count for the document that holds
        // them.
        documents.Unheld().Reach(scanner.Position());
        if (piece->end == TextPiece::kNothing) continue;
        documents.AddLine(piece->text);
        begun.clear();
        if (piece->end == TextPiece::kDocument) documents.EndDocument();
    }
    return documents.EndFile();
}

}  // namespace

bool ImportText() {
    const bool appending = ImportsIntoCurrentDocument();
    const DocumentDelimiter delimiter = appending ? DocumentDelimiter{} : ReadDocumentDelimiter();
    PlainImport documents({.wrap = fWordWrap, .lineLimit = delimiter.lineLimit});
    const bool read = ForEachImportFile(FormatIndex::kText, [&](std::string bytes) {
        std::vector<size_t> unheld;
        const std::string text = DecodeImportText(std::move(bytes), LegacyCharset::kDos, unheld);
        documents.Unheld().BeginFile(std::move(unheld));
        return ImportTextFile(text, delimiter, documents);
    });
    return documents.Finish() && read;
}

bool ImportFormattedFile(std::string_view text, DocumentImport& documents) {
    if (!documents.BeginFile(text.size())) return false;
    const bool lexis = nImpExpType == FormatIndex::kLexis;
    const DocumentDelimiter delimiter = lexis ? DocumentDelimiter{} : documents.Delimiter();
    TextScanner scanner(text, delimiter);
    while (const std::optional<TextPiece> piece = scanner.Next()) {
        // A Lexis header line begins a document, so what came before it is stored before the line
        // is added.
        if (lexis && !documents.IsAppending() && IsLexisHeaderLine(piece->text)) documents.StoreImportedDocument();
        if (!documents.AddFileText(piece->text, scanner.Position())) break;
        if (piece->end == TextPiece::kLine) documents.EndParagraph();
        // A delimiter that ends exactly at the end of the text starts nothing new; EndFile
        // finishes that document.
        if (piece->end != TextPiece::kDocument || scanner.Position() == text.size()) continue;
        // Text that is appended stays in one document, so a delimiter merely ends the paragraph.
        if (documents.IsAppending()) documents.EndParagraph();
        else documents.StoreImportedDocument();
    }
    return documents.EndFile();
}

bool ImportFormattedText() {
    DocumentImport documents;
    const bool read = ForEachImportFile(FormatIndex::kText, [&](std::string bytes) {
        // Lexis text keeps its own line ends; the user's wrap setting comes back when this file is
        // done.
        const ScopedValue wrap(fWordWrap, fWordWrap && nImpExpType != FormatIndex::kLexis);
        std::vector<size_t> unheld;
        const std::string text = DecodeImportText(std::move(bytes), LegacyCharset::kDos, unheld);
        documents.Unheld().BeginFile(std::move(unheld));
        return ImportFormattedFile(text, documents);
    });
    return documents.Finish() && read;
}
