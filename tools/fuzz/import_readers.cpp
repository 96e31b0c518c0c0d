// The import readers end to end, into a fresh document file each time, with the program running. The first byte
// chooses the format and the second how documents are delimited; for delimited and fixed-position files the fields are
// those that the field dialogs propose. Behind "@@@@" comes the file beside it: a dBASE memo file, or the text that a
// CompuServe message names. The file must be sound afterwards.

#include <cstdlib>

#include "harness.h"
#include "platform/unwind.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "transfer/formats.h"
#include "transfer/import/choose_reader.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/parsers/delimited_rows.h"
#include "transfer/import/parsers/fixed_records.h"
#include "transfer/import/parsers/plain_text.h"
#include "transfer/import/readers/readers.h"

namespace {

using enum FormatIndex;

// The order is part of the input format, since the first byte modulo 10 picks the entry: 16 gives
// index 6, kFixedPosition. Moving or inserting an entry changes what saved inputs mean.
constexpr FormatIndex kFormats[]{kText,         kDosText,       kFormattedText, kLexis, kCommaSeparated,
                                 kTabDelimited, kFixedPosition, kCompuServe,    kDbase, kWordPerfect5};

// Takes the first record or row as the sample, makes one field of each column found there, named
// "F0[", "F1[" and so on, and runs the reader over the whole text with them.
void ImportFields(FormatIndex format, const std::string& bytes, uint8_t choice) {
    const std::string text = DecodeImportText(bytes, LegacyCharset::kWindows, Spelling::kOneColumn);
    FieldTable fields;
    if (format == kFixedPosition) {
        // The high bit asks for a record a line, as does a choice of 0; 0x50 gives records of 80.
        // The same bits also set the delimiter options in the file header.
        const size_t recordLength = choice & 0x80 ? 0 : choice;
        for (const MarkedField& field :
             ParseFixedSample(BuildFixedSample(FixedRecords(text, recordLength).Next().value_or(""))))
            fields.push_back(
                {.name = "F" + std::to_string(fields.size()) + "[", .sample = field.text, .column = field.start});
        if (!fields.empty()) ImportFixedFile(text, recordLength, fields);
        return;
    }
    const char separator = format == kCommaSeparated ? ',' : '\t';
    std::vector<std::string> names;
    DelimitedRows(text, separator).Next(names);
    // A row of nothing but separators could have nearly as many columns as the input has bytes,
    // hence the cap.
    for (size_t column = 0; column < std::min<size_t>(names.size(), 1000); ++column)
        fields.push_back({.name = "F" + std::to_string(column) + "[", .sample = names[column], .column = column});
    // "a,b" gives two fields and is imported; "ab" gives one and is left alone.
    if (fields.size() >= 2) ImportDelimitedFile(text, separator, fields);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartHarness(argc, argv);
    StartProgramWith(MakeDocumentFile("imported.kav", {"first"}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const FormatIndex format = kFormats[data[0] % std::size(kFormats)];
    const uint8_t choice = data[1];
    const auto [file, beside] = SplitInput(data + 2, size - 2);

    // Still open here is the file of the previous input, or the one from start-up. It is closed
    // before the same path is created anew, so that no documents carry over.
    CloseDocumentFile();
    if (!CreateDocumentFile(HarnessPath("imported.kav"))) std::abort();
    // For example, choice 0x5A gives a line count of 2, byCountOrString true, delimiter kind 5 % 3
    // = 2, and import into the current document.
    ChangeFileHeader([&](FileHeader& header) {
        header.importSettings = {.lineCount = uint8_t(choice & 7),
                                 .byCountOrString = bool(choice & 8),
                                 .delimiterKind = uint8_t((choice >> 4) % 3)};
        header.importPosition = choice & 0x40 ? header::kImportIntoCurrent : 0;
    });

    const Path path = HarnessPath(format == kDbase ? "fuzzed.dbf" : "fuzzed.dat");
    WriteHarnessFile(path, file);
    // Written for every format, under the same stem as the main file; bit 0 picks the extension.
    WriteHarnessFile(HarnessPath(choice & 1 ? "fuzzed.fpt" : "fuzzed.dbt"), beside);
    WriteHarnessFile(HarnessPath("text.txt"), beside);
    ChooseImportFiles({path});
    nImpExpType = format;
    lDocsAdded = 0;
    // An import that gives up by Unwind is a normal end, and the file must be sound after it too.
    try {
        if (format == kCommaSeparated || format == kTabDelimited || format == kFixedPosition)
            ImportFields(format, std::string(file), choice);
        else if (const ImportReader reader = ChooseReader()) reader();
    } catch (const Unwind&) {
    }
    // The next input may pick the other extension, and would then find this memo file beside its
    // table as well.
    RemoveHarnessFile(HarnessPath(choice & 1 ? "fuzzed.fpt" : "fuzzed.dbt"));
    AbortUnlessSound(HarnessPath("imported.kav"));
    return 0;
}
