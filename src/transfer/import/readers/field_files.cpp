// Delimited and fixed-position files: a document for each record, with a line for each field.

#include <algorithm>
#include <utility>

#include "editor/input/fields.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/plain_import.h"
#include "transfer/import/readers/readers.h"
#include "transfer/transfer_state.h"

namespace {

// `readNext` moves `source` on to its next record, of which `valueOf` then gives a field's value and `spanOf` the part
// of the text that it was read from: a character that came in as "?" counts only where a field that is stored holds
// it. A source that was cut short is reported as damaged, and the import then counts as failed.
template <class Source, class ReadNext, class ValueOf, class SpanOf>
bool ImportRecords(size_t size, std::vector<size_t> unheld, const FieldTable& fields, const Source& source,
                   ReadNext readNext, ValueOf valueOf, SpanOf spanOf) {
    // A long value runs on over lines, which the comma and tab exports join again.
    PlainImport documents({.breakWideWords = false});
    if (!documents.BeginFile(size)) return false;
    documents.Unheld().BeginFile(std::move(unheld));
    std::string line;
    while (documents.ReportProgress(source.Position()) && readNext()) {
        for (const FieldDefinition& field : fields) {
            documents.AddLine(line.assign(field.name).append(" ").append(valueOf(field)).append({' ', kFieldEnd}));
            const auto [begin, end] = spanOf(field);
            documents.Unheld().AddWithin(begin, end);
        }
        documents.EndRow();
    }
    documents.EndFile();
    const bool cut = source.IsCut();
    if (cut) ReportDamagedImportFile(szTransferPath, documents.FileAddedText());

    std::vector<std::string> names;
    for (const FieldDefinition& field : fields) names.push_back(field.name);
    documents.OfferEntryForm(names);
    return documents.Finish() && !cut;
}

}  // namespace

bool ImportDelimitedFile(std::string_view text, char separator, const FieldTable& fields, std::vector<size_t> unheld) {
    DelimitedRows rows(text, separator);
    std::vector<std::string> values;
    const auto valueOf = [&](const FieldDefinition& field) {
        return field.column < values.size() ? values[field.column] : std::string_view();
    };
    const auto spanOf = [&](const FieldDefinition& field) {
        const std::vector<size_t>& bounds = rows.Bounds();
        return field.column < values.size() ? std::pair(bounds[field.column], bounds[field.column + 1])
                                            : std::pair<size_t, size_t>();
    };
    return ImportRecords(
        text.size(), std::move(unheld), fields, rows, [&] { return rows.Next(values); }, valueOf, spanOf);
}

bool ImportFixedFile(std::string_view text, size_t recordLength, const FieldTable& fields, std::vector<size_t> unheld) {
    FixedRecords records(text, recordLength);
    std::optional<std::string_view> record;
    // Each control byte becomes a blank, so that the value keeps its width.
    const auto valueOf = [&](const FieldDefinition& field) {
        std::string value(record->substr(std::min(field.column, record->size()), field.sample.size()));
        for (char& c : value) c = std::max(c, ' ');
        return value;
    };
    const auto spanOf = [&](const FieldDefinition& field) {
        const size_t start = static_cast<size_t>(record->data() - text.data());
        const size_t begin = std::min(field.column, record->size());
        return std::pair(start + begin, start + begin + std::min(field.sample.size(), record->size() - begin));
    };
    return ImportRecords(
        text.size(), std::move(unheld), fields, records, [&] { return (record = records.Next()).has_value(); }, valueOf,
        spanOf);
}
