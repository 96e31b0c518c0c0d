#include "transfer/rtf/import_rtf.h"

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "store/file/file_errors.h"
#include "transfer/import/chosen_files.h"
#include "transfer/rtf/reader.h"
#include "transfer/strings.h"
#include "transfer/transfer_state.h"

namespace {

std::string ReadImportFile(const File& file) {
    std::string bytes(file.Size(), '\0');
    const std::optional<size_t> count = file.ReadAt(0, bytes);
    if (!count) ThrowFileError(strings::kReadOperation, szTransferPath);
    bytes.resize(*count);
    return bytes;
}

}  // namespace

bool ImportRtf() {
    if (!fMultiFileImport && QueryFileFormat(kRtfVerdict) != kRtfVerdict) {
        WarningBeep();
        ShowMessage(fmt::format(strings::kNotRtf, PathText(szTransferPath)), MB_ICONHAND);
        fUserCancel = true;
        return false;
    }
    File file = OpenNextImportFile(kRtfVerdict);
    if (!file) return false;

    DocumentImport documents;
    while (file && ImportRtfFile(ReadImportFile(file), documents) && fMultiFileImport)
        file = OpenNextImportFile(kRtfVerdict);
    return documents.Finish();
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

void InsertRtf(std::string_view rtf, TextPosition position, InsertionKind kind) {
    CaretInsertion insertion(position, kind);
    rtf::Reader reader(rtf, insertion);
    while (reader.Step()) {
    }
    insertion.Finish();
    reader.ReportDamagedObjects();
}
