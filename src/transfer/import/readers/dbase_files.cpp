/*
 * Imports dBASE tables, a document for each record. CheckHeader turns away a table that cannot be
 * read and tells the user why; LoadMemoFile then finds the memo file if the table needs one, and
 * ImportTable feeds the records' lines to a PlainImport that all the chosen files share. A refused
 * or damaged table makes the import count as failed, yet a refused one does not keep the next file
 * from being read.
 */
#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "shell/settings.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/parsers/dbase_table.h"
#include "transfer/import/plain_import.h"
#include "transfer/import/readers/readers.h"
#include "transfer/import/strings.h"
#include "transfer/transfer_state.h"

namespace {

constexpr std::pair<const char*, MemoFile::Kind> kMemoExtensions[]{{".dbt", MemoFile::kDbt}, {".fpt", MemoFile::kFpt}};
constexpr char kDateType = 'D';

// Gives false in every case, so that a check can end with `return Refuse(...)`.
bool Refuse(std::string_view reason) {
    WarningBeep();
    MessageBox(hDlgTransfer, reason, strings::kErrorCaption, MB_ICONHAND);
    return false;
}

// A type byte that would not show is given in hex: 'Q' stays "Q", but a blank becomes "20 hex" and
// byte 3 "03 hex".
std::string TypeLetter(char type) {
    return type > ' ' && type < '\x7F' ? std::string(1, type) : fmt::format("{:02X} hex", uint8_t(type));
}

// A table of a version that is not known fails its checks because it is of another kind, and that is what to say.
std::string RefusalReason(const DbaseTable& table) {
    using enum DbaseTable::Fault;
    const DbaseTable::FaultSubject& subject = table.HeaderFaultSubject();
    const DbaseTable::Fault fault = table.HeaderFault();
    if (fault == kVersion) return strings::kDbaseTwoTable;
    if (!table.IsKnownVersion()) return fmt::format(strings::kDbaseUnknownVersion, table.Version());
    switch (fault) {
        case kHeaderCut: return strings::kDbaseHeaderCut;
        case kNoFields: return fmt::format(strings::kDbaseNoFields, subject.length);
        case kFieldType: return fmt::format(strings::kDbaseFieldType, subject.field, TypeLetter(subject.type));
        case kFieldLength:
            return fmt::format(strings::kDbaseFieldLength, subject.field,
                               subject.type == kDateType ? strings::kDbaseDateField : strings::kDbaseMemoField,
                               subject.length, subject.expected);
        // CheckHeader has dealt with kNone and kEncrypted before it asks for a reason, so neither
        // ends up here.
        default: return fmt::format(strings::kDbaseRecordLength, subject.length, subject.expected);
    }
}

bool CheckHeader(const DbaseTable& table) {
    using enum DbaseTable::Fault;
    const DbaseTable::Fault fault = table.HeaderFault();
    if (fault == kNone) return true;
    if (fault == kEncrypted) return Refuse(strings::kDbaseEncrypted);
    return Refuse(fmt::format("{}\n{}", fault == kVersion ? strings::kWrongDbaseVersion : strings::kCannotImportDbase,
                              RefusalReason(table)));
}

// `memos` becomes a view of `bytes`, which were read from `memoPath`.
bool LoadMemoFile(std::string& bytes, MemoFile& memos, Path& memoPath) {
    // The extensions are tried in the order of the table, so a .dbt file wins over a .fpt file
    // beside it. One that is found but cannot be read is passed over like one that is missing.
    for (const auto& [extension, kind] : kMemoExtensions) {
        const std::optional<Path> path = FindBesideImportFile(szTransferPath.filename().replace_extension(extension));
        if (std::optional<std::string> content = path ? ReadWholeFile(*path) : std::nullopt) {
            // The bytes must be in their final place before the view of them is made, and the
            // caller must keep them as long as it uses `memos`.
            bytes = std::move(*content);
            memos = MemoFile(bytes, kind);
            memoPath = *path;
            return true;
        }
    }
    return Refuse(fmt::format(strings::kMemoFileNotFound, PathText(szTransferPath.parent_path())));
}

DbaseStyle CurrentStyle() {
    return {doc.header.chField, doc.header.dateSeparator, doc.header.dateOrder, numberFormat.decimalSeparator,
            numberFormat.thousandsSeparator};
}

// False when no further file is to be read.
bool ImportTable(DbaseTable& table, const MemoFile& memos, PlainImport& documents) {
    const DbaseStyle style = CurrentStyle();
    std::vector<std::string> lines;
    // Progress is reported before the next record is read, so a cancel takes effect between
    // records and never in the middle of one.
    while (documents.ReportProgress(table.Position()) && table.Next(memos, style, lines)) {
        for (const std::string& line : lines) documents.AddLine(line);
        documents.EndDocument();
    }
    const bool goOn = documents.EndFile();
    std::vector<std::string> names = table.FieldNames();
    for (std::string& name : names) name += style.fieldMark;
    // The entry form gets the field names with the field mark behind them, as the documents have
    // them.
    if (!fUserCancel) documents.OfferEntryForm(names);
    return goOn;
}

}  // namespace

bool ImportDbase() {
    PlainImport documents({.mayAppend = false});
    bool sound = true;
    const bool read = ForEachImportFile(FormatIndex::kDbase, [&](const std::string& bytes) {
        DbaseTable table(bytes);
        std::string memoBytes;
        MemoFile memos;
        Path memoPath;
        // Memos are looked for only after the header has passed, since HasMemoFile relies on what
        // it says.
        if (!CheckHeader(table) || (table.HasMemoFile() && !LoadMemoFile(memoBytes, memos, memoPath))) {
            sound = false;
            return true;
        }
        const bool goOn = documents.BeginFile(bytes.size()) && ImportTable(table, memos, documents);
        // Damage is blamed on the table if that was cut short, else on the memo file.
        if (table.IsDamaged())
            ReportDamagedImportFile(table.IsCut() ? szTransferPath : memoPath, documents.FileAddedText());
        sound = sound && !table.IsDamaged();
        return goOn;
    });
    return documents.Finish() && read && sound;
}
