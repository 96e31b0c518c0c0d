#include <fmt/format.h>

#include "base/charset.h"
#include "base/text.h"
#include "platform/controls.h"
#include "shell/settings.h"
#include "transfer/convert/converter.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/readers/readers.h"
#include "transfer/import/strings.h"
#include "transfer/rtf/import_rtf.h"
#include "transfer/transfer_state.h"

namespace {

enum Pass { kConverting = 1, kPreparing, kReading };

void ShowPass(Pass pass) {
    SetText(hDlgTransfer, kImportPassControl, fmt::format(strings::kConversionPass, int{pass}));
}

// The converter does not tell how far it is, so the meter closes in on its end ever more slowly.
std::optional<std::vector<std::string>> Convert(ImportProgress& progress) {
    constexpr int kParts = 100, kTicksToHalf = 50;
    ShowPass(kConverting);
    progress.BeginFile(kParts);
    int ticks = 0;
    return ConvertForImport(szTransferPath, nImpExpType, [&] {
        ++ticks;
        return progress.Report(kParts * ticks / (ticks + kTicksToHalf));
    });
}

// A line for each row, with tabs between its cells, and an empty line behind each sheet. Adds to `unheld` the offsets
// in the text of the characters that came in as "?". The cells are cut apart before they are decoded, since the marks
// that part them are the same in either set.
std::string SheetsToText(const std::vector<std::string>& sheets, std::vector<size_t>& unheld) {
    std::string text;
    std::vector<std::string> cells;
    std::vector<size_t> inCell;
    for (const std::string& sheet : sheets) {
        for (DelimitedRows rows(sheet, ','); rows.Next(cells);) {
            const size_t lineStart = text.size();
            for (const std::string& cell : cells) {
                inCell.clear();
                const size_t cellStart = text.size();
                text.append(FromUtf8(cell, inCell)) += '\t';
                for (const size_t offset : inCell) unheld.push_back(cellStart + offset);
            }
            text.resize(lineStart + TrimRight(std::string_view(text).substr(lineStart)).size());
            text += '\n';
        }
        text += '\n';
    }
    return text;
}

// False when no further file is to be read.
bool ImportConverted(const std::vector<std::string>& content, DocumentImport& documents) {
    ShowPass(kPreparing);
    const bool sheets = IsSpreadsheet(nImpExpType);
    std::vector<size_t> unheld;
    const std::string text = sheets ? SheetsToText(content, unheld) : std::string();
    documents.Unheld().BeginFile(std::move(unheld));
    ShowPass(kReading);
    const ScopedValue wrap(fWordWrap, fWordWrap && !sheets);
    return sheets ? ImportFormattedFile(text, documents) : ImportRtfFile(content.front(), documents);
}

}  // namespace

bool ImportThroughConverter() {
    DocumentImport documents;
    bool sound = true;
    const bool read = ForEachImportFile(nImpExpType, [&](const std::string&) {
        if (const auto content = Convert(documents.Progress())) return ImportConverted(*content, documents);
        sound = sound && fUserCancel;
        return !documents.Progress().IsAllCancelled();
    });
    return documents.Finish() && read && sound;
}
