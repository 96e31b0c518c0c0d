/*
 * Turns the format in nImpExpType into a function that performs the import later. Simple formats
 * map straight to a reader, some after a change to the file header. Formats with fields are read
 * and decoded here, because the dialogs need a sample of the data, and the returned function
 * carries the text and the field table with it. An empty result at any step means that no import
 * follows.
 */
#include "transfer/import/choose_reader.h"

#include "shell/dialog_kit.h"
#include "store/file/header_update.h"
#include "transfer/convert/converter.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/dialogs/define_fields.h"
#include "transfer/import/dialogs/file_format.h"
#include "transfer/import/dialogs/parse_fields.h"
#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/parsers/plain_text.h"
#include "transfer/import/readers/readers.h"
#include "transfer/import/strings.h"
#include "transfer/rtf/import_rtf.h"
#include "transfer/transfer_state.h"

namespace {

constexpr size_t kMaxColumns = 1000, kShownColumnText = 24;

// The text of the DOS version brings its own separators.
ImportReader WithDelimiter(bool apply, ImportReader reader) {
    // Turning the flag off also resets the delimiter kind and the tagged export scope; turning it
    // on leaves both alone. If the header cannot be changed, the empty reader stops the import.
    const bool changed = ChangeFileHeader([apply](FileHeader& file) {
        file.fTextDelimited = apply;
        if (apply) return;
        file.importSettings.delimiterKind = header::kNoDelimiter;
        file.exportScope &= ~header::kExportTagged;
    });
    return changed ? reader : nullptr;
}

// Fields are defined for one file: of several, the first, which has to hold something then too.
std::optional<std::string> ReadFileForFields() { return ReadImportFile(szTransferPath, true); }

FieldTable ReadDelimitedFieldNames(std::string_view text, char separator) {
    std::vector<std::string> names;
    DelimitedRows(text, separator).Next(names);
    FieldTable fields;
    for (const std::string& name : names) {
        if (fields.size() == kMaxColumns) break;
        // The column is the size before this push, so the fields are numbered from 0 in file
        // order.
        fields.push_back({.sample = name.empty() ? strings::kEmptyField : name.substr(0, kShownColumnText),
                          .column = fields.size()});
    }
    return fields;
}

ImportReader DefineDelimitedFields(char separator) {
    std::optional<std::string> bytes = ReadFileForFields();
    if (!bytes) return {};
    std::vector<size_t> unheld;
    std::string text = DecodeImportText(std::move(*bytes), LegacyCharset::kWindows, unheld);
    FieldTable fields = ReadDelimitedFieldNames(text, separator);
    // Fewer than two fields mean that the separator does not divide the first row, as when a
    // tab-separated file is opened as comma-separated. The user then picks another type, and the
    // choice starts over with it, possibly coming back here.
    if (fields.size() < 2) {
        const std::optional<FormatIndex> format = RunTypeDialog(FormatIndex::kText);
        if (!format) return {};
        nImpExpType = *format;
        return ChooseReader();
    }
    if (!RunDefineFields(fields)) return {};
    // Captured after the dialog has run, so the reader works on the fields as they stand then and
    // needs no second read of the file.
    return [text = std::move(text), separator, fields, unheld] {
        return ImportDelimitedFile(text, separator, fields, unheld);
    };
}

ImportReader ImportFixed() {
    std::optional<std::string> bytes = ReadFileForFields();
    if (!bytes) return {};
    const FixedImportSettings settings = AskFixedImportSettings();
    // Cut before decoding, so the count is in bytes of the file and not in decoded characters. A
    // count beyond the end leaves an empty text.
    bytes->erase(0, settings.leadingBytes);
    std::vector<size_t> unheld;
    std::string text = DecodeImportText(std::move(*bytes), LegacyCharset::kWindows, unheld, Spelling::kOneColumn);
    // The first record serves as the sample; without one the dialog gets an empty string.
    std::optional<FieldTable> fields = RunParseFields(FixedRecords(text, settings.recordLength).Next().value_or(""));
    if (!fields || !RunDefineFields(*fields)) return {};
    return [text = std::move(text), settings, fields, unheld] {
        return ImportFixedFile(text, settings.recordLength, *fields, unheld);
    };
}

}  // namespace

ImportReader ChooseReader() {
    using enum FormatIndex;
    switch (nImpExpType) {
        case kText: return WithDelimiter(true, ImportText);
        case kDosText: return WithDelimiter(false, ImportText);
        case kFormattedText:
        case kLexis: return WithDelimiter(true, ImportFormattedText);
        case kCommaSeparated: return DefineDelimitedFields(',');
        case kTabDelimited: return DefineDelimitedFields('\t');
        case kFixedPosition: return ImportFixed();
        case kCompuServe: return ImportCompuServe;
        case kDbase: return ImportDbase;
        case kRtf: return ImportRtf;
        case kWordPerfect5: return ImportWordPerfect;
        // Whatever has no reader of its own goes through a converter, provided that the check
        // finds it usable.
        default: return CheckConverter(nImpExpType, Conversion::kImport) ? ImportThroughConverter : nullptr;
    }
}
