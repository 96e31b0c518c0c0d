/*
 * Finds the field names used in a file's documents and offers them for an entry form. The dialog's
 * Generate button runs GenerateList, which stores the chosen field character in the header, has
 * CountFieldNames walk the documents, and hands the counts to SelectFieldsForEntryForm.
 * FieldCounter reads the character back from the header, so it must be stored before counting
 * starts.
 */
#include "editor/window/field_recognition.h"

#include <algorithm>
#include <limits>
#include <map>

#include "base/text.h"
#include "editor/window/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"
#include "store/lines/record_text.h"
#include "transfer/import/select_fields.h"

namespace {

enum Control { kFieldCharacter = 101, kDocumentCount, kGenerate, kAllDocuments, kFirstDocuments = 108, kHelp = 998 };

constexpr int kUsualDocumentCount = 2;
constexpr char kUsualFieldCharacter = '[';

const DialogTemplate kRecognitionDialog{
    "AUTOFLD", "Automatic Field Recognition",
    Column{
        Label{"Kavrel can automatically recognize fields and create an Entry Form for your file."}.Chars(48),
        Group{"1. What character defines a field?",
              Row{Label{"Current &Setting"}, Edit{kFieldCharacter}.Limit(1).Chars(2), Stretch{}}},
        Group{"2. List fields recognized in:",
              Column{Row{Radio{kFirstDocuments, "&first"}, Edit{kDocumentCount}.Digits().Chars(6),
                         Label{"document(s)."}, Stretch{}},
                     Radio{kAllDocuments, "&all documents"}}},
        Group{"3. Generate list of recognized fields.", Row{Button{kGenerate, "&Generate List"}.Default(), Stretch{}}},
        Buttons{Button{IDCANCEL, "&Close"}, Button{kHelp, "Help"}}}};

// Keeps one tally over all the texts given to it.
class FieldCounter {
  public:
    // Any field character but the usual one could be mere punctuation, so it counts only at the end of a word.
    void CountIn(std::string_view text) {
        const char mark = doc.header.chField;
        size_t wordStart = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            // The end of the text ends a word too, and testing for it first keeps the look at the
            // next character within bounds.
            const bool endsWord = at + 1 == text.size() || text[at + 1] <= ' ';
            const bool endsName = text[at] == mark && (mark == kUsualFieldCharacter || endsWord);
            // In "Name[Smith" the mark at 4 gives "Name[", and the next word starts at 5. With ':'
            // as the mark, "Time: 10:30" gives only "Time:", since a digit follows the second
            // colon. A mark with nothing before it names no field.
            if (endsName && at > wordStart) Count(std::string(text.substr(wordStart, at + 1 - wordStart)));
            if (endsName || text[at] <= ' ') wordStart = at + 1;
        }
    }

    const std::vector<FieldNameCount>& Counts() const { return counts_; }

  private:
    void Count(const std::string& name) {
        // The map holds each name's index in counts_, which stays valid as the vector grows and
        // leaves the vector in order of first use. The third new name gets index 2, and its count
        // goes from 0 to 1 below.
        const auto [entry, added] = rows_.try_emplace(name, counts_.size());
        if (added) counts_.push_back({name});
        ++counts_[entry->second].count;
    }

    std::vector<FieldNameCount> counts_;
    std::map<std::string, size_t> rows_;
};

void GenerateList(Window dialog) {
    const std::optional<std::string> typed = TakeTypedText(dialog, kFieldCharacter, TextReading::kLiteral, 1);
    if (!typed) return;
    const std::string& character = *typed;
    if (Trim(character).empty()) return RefuseEntry(dialog, kFieldCharacter, strings::kEnterFieldCharacter);
    // A refused header change closes the dialog with 0, as if no form was made.
    if (!ChangeFileHeader([&](FileHeader& header) { header.chField = character.front(); })) return EndDialog(dialog, 0);
    const bool all = IsChecked(dialog, kAllDocuments);
    // A count below 1 is raised to 1, so that at least the first document is looked at.
    const int limit = all ? std::numeric_limits<int>::max() : std::max(GetInt(dialog, kDocumentCount), 1);
    // The dialog stays open when no form came of the selection, so that the user can try other
    // settings.
    if (SelectFieldsForEntryForm(dialog, CountFieldNames(limit))) EndDialog(dialog, 1);
}

bool AUTOFIELDMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        SetText(dialog, kFieldCharacter, std::string(1, doc.header.chField));
        SetInt(dialog, kDocumentCount, kUsualDocumentCount);
        SetChecked(dialog, kFirstDocuments);
    } else if (message.IsCommand(kFirstDocuments) || message.IsCommand(kAllDocuments)) {
        Enable(dialog, kDocumentCount, message.command == kFirstDocuments);
    } else if (message.IsCommand(kGenerate)) {
        GenerateList(dialog);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kAutoField, kHelp);
    }
    return true;
}

}  // namespace

std::vector<FieldNameCount> CountFieldNames(int documentLimit) {
    const BusyCursor wait;
    // The walk below moves the current record, so both addresses are kept to be put back.
    const FileAddress current = doc.lCurRecAddr, start = doc.lDocStartAddr;
    FieldCounter counter;
    // The limit is tested before each document: 2 lets two through and stops at 0, and a limit of
    // 0 reads none.
    for (bool more = GoToFirstDocument(); more && documentLimit-- > 0; more = NextDocument()) {
        // The document's first record is already current; the loop after it brings in the others.
        counter.CountIn(RecordTextToText(doc.curRecord.text));
        for (DocumentRecords records; records.Next();) counter.CountIn(RecordTextToText(doc.curRecord.text));
    }
    // The document in the window must stay the one that a save writes over.
    if (current != 0) FetchRecord(current);
    doc.lDocStartAddr = start;
    return counter.Counts();
}

bool RunFieldRecognitionDialog() { return DialogBox(kRecognitionDialog, hwndFrame, AUTOFIELDMSGPROC) != 0; }
