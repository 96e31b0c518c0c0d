#include <algorithm>

#include "shell/settings.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/document_import.h"
#include "transfer/import/parsers/plain_text.h"
#include "transfer/import/parsers/text_scanner.h"
#include "transfer/import/plain_import.h"
#include "transfer/import/readers/readers.h"
#include "transfer/import/text_reader.h"

namespace {

// Reads the file a window at a time, so that the import holds only a window of it, however large it is.
bool ImportTextFile(const File& file, const DocumentDelimiter& delimiter, PlainImport& documents) {
    ImportTextReader reader(file, LegacyCharset::kDos);
    documents.Unheld().BeginFile({});
    if (!documents.BeginFile(reader.Size())) return false;
    TextScanner scanner(delimiter, reader.End());
    std::string begun;  // the start of a line that goes on
    // Once all of the text has been scanned, what is left is the empty rest behind its last line end, which a stop
    // there does not keep from the file's last document.
    // The text is about as long as the file, and a stop before its end must not look like one at the end.
    const auto position = [&] {
        return scanner.AtEnd() ? reader.Size() : std::min(scanner.Position(), reader.Size() - 1);
    };
    const auto goesOn = [&] { return documents.ReportProgress(position()) || scanner.AtEnd(); };
    const auto next = [&] {
        std::optional<TextPiece> piece;
        while (!(piece = scanner.Next()) && scanner.NeedsMore()) {
            std::vector<size_t> unheld;
            const std::optional<std::string> window = reader.Next(unheld);
            documents.Unheld().AddOffsets(unheld);
            scanner.Append(window.value_or(""), reader.AtEnd());
        }
        return piece;
    };
    for (std::optional<TextPiece> piece; goesOn() && (piece = next());) {
        if (piece->end == TextPiece::kNothing || !begun.empty()) piece->text = begun.append(piece->text);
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
    const bool read = ForEachOpenImportFile(
        FormatIndex::kText, [&](const File& file) { return ImportTextFile(file, delimiter, documents); });
    return documents.Finish() && read;
}

bool ImportFormattedFile(std::string_view text, DocumentImport& documents) {
    if (!documents.BeginFile(text.size())) return false;
    const bool lexis = nImpExpType == FormatIndex::kLexis;
    const DocumentDelimiter delimiter = lexis ? DocumentDelimiter{} : documents.Delimiter();
    TextScanner scanner(text, delimiter);
    while (const std::optional<TextPiece> piece = scanner.Next()) {
        if (lexis && !documents.IsAppending() && IsLexisHeaderLine(piece->text)) documents.StoreImportedDocument();
        if (!documents.AddFileText(piece->text, scanner.Position())) break;
        if (piece->end == TextPiece::kLine) documents.EndParagraph();
        if (piece->end != TextPiece::kDocument || scanner.Position() == text.size()) continue;
        if (documents.IsAppending()) documents.EndParagraph();
        else documents.StoreImportedDocument();
    }
    return documents.EndFile();
}

bool ImportFormattedText() {
    DocumentImport documents;
    const bool read = ForEachImportFile(FormatIndex::kText, [&](std::string bytes) {
        const ScopedValue wrap(fWordWrap, fWordWrap && nImpExpType != FormatIndex::kLexis);
        std::vector<size_t> unheld;
        const std::string text = DecodeImportText(std::move(bytes), LegacyCharset::kDos, unheld);
        documents.Unheld().BeginFile(std::move(unheld));
        return ImportFormattedFile(text, documents);
    });
    return documents.Finish() && read;
}
