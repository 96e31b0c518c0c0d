/*
 * Turns each chosen CompuServe file into text and stores that as a document. ParseCimFile builds
 * the text, asking ReadAttachment for files that are named in it, and one DocumentImport takes the
 * results in turn, each between BeginFile and EndFile. A damaged file still gives what text it
 * has, but makes the whole import count as failed.
 */
#include <fmt/format.h>

#include "base/charset.h"
#include "shell/dialog_kit.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/document_import.h"
#include "transfer/import/parsers/cim_file.h"
#include "transfer/import/readers/readers.h"
#include "transfer/import/strings.h"
#include "transfer/transfer_state.h"

namespace {

std::optional<std::string> ReadAttachment(std::string_view name) {
    if (const std::optional<Path> path = FindBesideImportFile(ToUtf8(name))) return ReadImportFile(*path);
    WarningBeep();
    ShowMessage(fmt::format(strings::kFileUnreadable, name), MB_ICONEXCLAMATION);
    return {};
}

}  // namespace

bool ImportCompuServe() {
    const CimStyle style{doc.header.chField, doc.header.dateSeparator, doc.header.dateOrder};
    DocumentImport documents;
    bool sound = true;
    const bool read = ForEachImportFile(FormatIndex::kCompuServe, [&](const std::string& bytes) {
        const CimDocument item = ParseCimFile(bytes, style, ReadAttachment);
        if (!documents.BeginFile(item.text.size())) return false;
        documents.AddFileText(item.text, item.text.size());
        const bool goOn = documents.EndFile();
        // Comes after EndFile, which settles what FileAddedText tells.
        if (item.damaged) ReportDamagedImportFile(szTransferPath, documents.FileAddedText());
        sound = sound && !item.damaged;
        return goOn;
    });
    return documents.Finish() && read && sound;
}
