// Delimited and fixed-position files: a document for each record, with a line for each field.

#include <algorithm>

#include "editor/input/fields.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/plain_import.h"
#include "transfer/import/readers/readers.h"
#include "transfer/transfer_state.h"

namespace {

// `readNext` moves `source` on to its next record, of which `valueOf` then gives a field's value. A source that was cut
// short is reported as damaged, and the import then counts as failed.
template <class Source, class ReadNext, class ValueOf>
bool ImportRecords(size_t size, std::vector<size_t> unheld, const FieldTable& fields, const Source& source,
                   ReadNext readNext, ValueOf valueOf) {
    // A long value runs on over lines, which the comma and tab exports join again.
    PlainImport documents({.breakWideWords = false});
    if (!documents.BeginFile(size)) return false;
    documents.Unheld().BeginFile(std::move(unheld));
    std::string line;
    while (documents.ReportProgress(source.Position()) && readNext()) {
        documents.Unheld().Reach(source.Position());
        for (const FieldDefinition& field : fields)
            documents.AddLine(line.assign(field.name).append(" ").append(valueOf(field)).append({' ', kFieldEnd}));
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
    return ImportRecords(
        text.size(), std::move(unheld), fields, rows, [&] { return rows.Next(values); }, valueOf);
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
    return ImportRecords(
        text.size(), std::move(unheld), fields, records, [&] { return (record = records.Next()).has_value(); },
        valueOf);
}
