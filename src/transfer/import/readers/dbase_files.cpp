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

bool Refuse(std::string_view reason) {
    WarningBeep();
    MessageBox(hDlgTransfer, reason, strings::kErrorCaption, MB_ICONHAND);
    return false;
}

bool CheckHeader(const DbaseTable& table) {
    switch (table.HeaderFault()) {
        case DbaseTable::Fault::kNone: return true;
        case DbaseTable::Fault::kVersion: return Refuse(strings::kWrongDbaseVersion);
        case DbaseTable::Fault::kEncrypted: return Refuse(strings::kDbaseEncrypted);
        default: return Refuse(strings::kCannotImportDbase);
    }
}

// `memos` becomes a view of `bytes`.
bool LoadMemoFile(std::string& bytes, MemoFile& memos) {
    for (const auto& [extension, kind] : kMemoExtensions) {
        const std::optional<Path> path = FindBesideImportFile(szTransferPath.filename().replace_extension(extension));
        if (std::optional<std::string> content = path ? ReadWholeFile(*path) : std::nullopt) {
            bytes = std::move(*content);
            memos = MemoFile(bytes, kind);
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
    while (documents.ReportProgress(table.Position()) && table.Next(memos, style, lines)) {
        for (const std::string& line : lines) documents.AddLine(line);
        documents.EndDocument();
    }
    const bool goOn = documents.EndFile();
    std::vector<std::string> names = table.FieldNames();
    for (std::string& name : names) name += style.fieldMark;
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
        if (!CheckHeader(table) || (table.HasMemoFile() && !LoadMemoFile(memoBytes, memos))) {
            sound = false;
            return true;
        }
        const bool goOn = documents.BeginFile(bytes.size()) && ImportTable(table, memos, documents);
        if (table.IsDamaged()) ReportDamagedImportFile();
        sound = sound && !table.IsDamaged();
        return goOn;
    });
    return documents.Finish() && read && sound;
}
