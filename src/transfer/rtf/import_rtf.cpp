/*
 * Drives an rtf::Reader over a source, step by step, into either a DocumentImport for files or a
 * CaretInsertion for the current document. The target must be finished before its results are
 * asked for, and damaged objects are reported after that.
 */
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
    bool sound = true;
    const bool read = ForEachImportFile(FormatIndex::kRtf, [&](const std::string& rtf) {
        bool whole = true;
        const bool goOn = ImportRtfFile(rtf, documents, &whole);
        // One damaged file spoils the result for the whole import, but does not stop the files
        // after it.
        sound = sound && whole;
        return goOn;
    });
    // Finish stands first so that it runs even after a cancelled or damaged import; behind a false
    // operand it would be skipped.
    return documents.Finish() && read && sound;
}

bool ImportRtfFile(std::string_view rtf, DocumentImport& documents, bool* whole) {
    if (!documents.BeginFile(rtf.size())) return false;
    rtf::Reader reader(rtf, documents);
    while (reader.Step() && documents.ReportProgress(reader.Position())) {
    }
    // The file is ended also when ReportProgress stopped the loop.
    const bool goOn = documents.EndFile();
    reader.ReportDamagedObjects();
    if (reader.IsCut()) {
        ReportDamagedImportFile(szTransferPath, documents.FileAddedText());
        if (whole) *whole = false;
    }
    return goOn;
}

UnheldCharacters InsertRtf(std::string_view rtf, TextPosition position, InsertionKind kind,
                           std::string_view movedBookmark) {
    CaretInsertion insertion(position, kind, movedBookmark);
    rtf::Reader reader(rtf, insertion);
    while (reader.Step()) {
    }
    insertion.Finish();
    reader.ReportDamagedObjects();
    return insertion.Unheld();
}
