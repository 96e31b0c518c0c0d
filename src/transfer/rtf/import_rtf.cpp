#include "transfer/rtf/import_rtf.h"

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "transfer/import/chosen_files.h"
#include "transfer/rtf/reader.h"
#include "transfer/strings.h"
#include "transfer/transfer_state.h"

bool ImportRtf() {
    if (!fMultiFileImport && QueryFileFormat(szTransferPath) != FormatIndex::kRtf) {
        WarningBeep();
        ShowMessage(fmt::format(strings::kNotRtf, PathText(szTransferPath)), MB_ICONHAND);
        fUserCancel = true;
        return false;
    }
    DocumentImport documents;
    const bool read =
        ForEachImportFile(FormatIndex::kRtf, [&](const std::string& rtf) { return ImportRtfFile(rtf, documents); });
    return documents.Finish() && read;
}

bool ImportRtfFile(std::string_view rtf, DocumentImport& documents) {
    if (!documents.BeginFile(rtf.size())) return false;
    rtf::Reader reader(rtf, documents);
    while (reader.Step() && documents.ReportProgress(reader.Position())) {
    }
    const bool goOn = documents.EndFile();
    reader.ReportDamagedObjects();
    return goOn;
}

void InsertRtf(std::string_view rtf, TextPosition position, InsertionKind kind, std::string_view movedBookmark) {
    CaretInsertion insertion(position, kind, movedBookmark);
    rtf::Reader reader(rtf, insertion);
    while (reader.Step()) {
    }
    insertion.Finish();
    reader.ReportDamagedObjects();
}
