/*
 * Reads the file's entry form as text or as a list of field names, and writes a form back from
 * such a list. Reading and storing both run inside KeepingPosition, which puts the record, its
 * addresses and the new-document flag back afterwards.
 */
#include "transfer/import/form_fields.h"

#include "base/text.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/lines/load_document.h"
#include "store/lines/record_text.h"
#include "store/lines/store_document.h"

namespace {

// The document in the window must stay the one that a save writes over.
template <class Work>
auto KeepingPosition(Work work) {
    const FileAddress current = doc.lCurRecAddr, start = doc.lDocStartAddr;
    const bool isNew = doc.fEntryFormShown;
    auto result = work();
    // The record is fetched again, not just its address put back; an address of 0 has none to
    // fetch.
    if (current != 0) FetchRecord(current);
    doc.lCurRecAddr = current;
    doc.lDocStartAddr = start;
    doc.fEntryFormShown = isNew;
    return result;
}

std::vector<RecordLine> ReadFormLines() {
    if (doc.header.entryFormChain == 0) return {};
    return KeepingPosition([] { return ReadDocumentLines(doc.header.entryFormChain); });
}

}  // namespace

std::string ReadFormText() {
    std::string text;
    for (const RecordLine& line : ReadFormLines()) text += RecordTextToText(line.text) + '\n';
    return text;
}

std::vector<std::string> ReadFormFieldNames() {
    std::vector<std::string> names;
    for (const RecordLine& line : ReadFormLines()) {
        for (const std::string& word : Split(RecordTextToText(line.text), ' ')) {
            // With ":" as field character, "Name:" and "Date:__" give "Name:" and "Date:", while
            // ":" alone gives nothing. Words are split at blanks, so "Last Name:" gives only
            // "Name:".
            const size_t mark = word.find(doc.header.chField);
            if (mark != word.npos && mark > 0) names.push_back(word.substr(0, mark + 1));
        }
    }
    return names;
}

bool StoreFormFields(const std::vector<std::string>& names, FormChange change) {
    std::vector<RecordLine> lines;
    if (change == FormChange::kAppend) lines = ReadFormLines();
    // The name is cut one short of the line limit to leave room for the blank after it.
    for (const std::string& name : names)
        AppendLineText(lines.emplace_back().text, name.substr(0, kMaxLineLength - 1) + ' ');
    if (lines.empty()) return true;
    return KeepingPosition([&] {
        // A start address of 0 means that there is no form yet, and the lines are added instead of
        // written over the old ones.
        doc.lDocStartAddr = doc.header.entryFormChain;
        const bool stored =
            StoreDocumentRecords(lines, Chain::kEntryForms, doc.lDocStartAddr ? StoreMode::kRewrite : StoreMode::kAdd);
        ReleaseDocumentLock();
        return stored;
    });
}
