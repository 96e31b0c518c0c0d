// Text, formatted text, DOS text and Lexis/Nexis files: decoding, cutting into lines and documents, and fitting lines.
// The first byte chooses the delimiter; a string delimiter follows the text behind "@@@@".

#include "harness.h"
#include "transfer/import/parsers/line_fit.h"
#include "transfer/import/parsers/plain_text.h"
#include "transfer/import/parsers/text_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto [text, delimiterText] = SplitInput(data + 1, size - 1);
    const DocumentDelimiter delimiter{.kind = DocumentDelimiter::Kind(data[0] % 4),
                                      .text = std::string(delimiterText.substr(0, DocumentDelimiter::kMaxTextLength)),
                                      .remove = bool(data[0] & 0x80)};
    LineFit fit;
    fit.widths.fill(7);
    fit.wrapWidth = data[0] & 0x40 ? 0 : 400;
    for (const LegacyCharset legacy : {LegacyCharset::kDos, LegacyCharset::kWindows}) {
        const std::string decoded =
            DecodeImportText(std::string(text), legacy, data[0] & 0x20 ? Spelling::kOneColumn : Spelling::kFull);
        TextScanner scanner(decoded, delimiter);
        while (const std::optional<TextPiece> piece = scanner.Next()) {
            IsLexisHeaderLine(piece->text);
            const std::string expanded = fit.ExpandTabs(WithoutControls(piece->text));
            for (std::string_view rest = expanded; !rest.empty();) rest.remove_prefix(fit.FirstLineLength(rest));
        }
    }
    return 0;
}
