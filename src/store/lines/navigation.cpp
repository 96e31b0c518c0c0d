#include "store/lines/navigation.h"

#include <algorithm>

#include "editor/input/fields.h"
#include "platform/unwind.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/file/chain_check.h"
#include "store/file/chains.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/lines/document_reset.h"
#include "store/lines/document_state.h"
#include "store/lines/load_document.h"
#include "store/lines/strings.h"

namespace {

// A walk that has reached an end of the chain may have been brought there early by damage, which is then said. Once the
// user has agreed to have it packed, the command goes on to the Pack.
void CheckChainEnd() {
    if (!fPackPending) CheckDocumentChain();
    if (fPackPending) throw Unwind{Unwind::kPackFile};
}

// A count of none may have been left by damage, with live documents in the chain, which is then said.
bool ResetIfFileIsEmpty() {
    RefreshHeaderTail();
    if (doc.fUntitledFile || doc.header.liveDocuments > 0) return false;
    if (doc.header.firstRecord != 0) CheckChainEnd();
    ResetDocument();
    return true;
}

void ShowFoundDocument(uint32_t number) {
    doc.lDocNumber = number;
    LoadDocumentIntoView();
    ResetEntryStateForDocument();
}

// Without a current record the walk starts at an end of the file. A step that fails leaves a new document new.
bool Step(bool (*step)(), bool (*goToEnd)()) {
    const FileAddress start = doc.lDocStartAddr;
    if (doc.lCurRecAddr == 0 ? goToEnd() : step()) return true;
    doc.lDocStartAddr = start;
    CheckChainEnd();
    return false;
}

// Where the walk stopped at damage that the user knows of, that is what is said.
void ReportNoDocument(std::string_view status) {
    WarningBeep();
    ShowStatus(IsDamageTold() ? strings::kStoppedAtDamage : status);
}

}  // namespace

void ShowFirstDocument() {
    if (ResetIfFileIsEmpty()) return;
    if (GoToFirstDocument()) ShowFoundDocument(1);
    else WarningBeep();
}

void ShowLastDocument() {
    if (ResetIfFileIsEmpty()) return;
    const bool found = GoToLastDocument();
    CheckChainEnd();
    if (found) ShowFoundDocument(doc.header.liveDocuments);
    else WarningBeep();
}

void ShowNextDocument() {
    if (ResetIfFileIsEmpty()) return;
    const bool atTop = doc.lCurRecAddr <= kAnchorAddress;
    if (!Step(NextDocument, GoToFirstDocument)) return ReportNoDocument(strings::kEndOfFile);
    if (!atTop && doc.lDocNumber != kUnknownDocumentNumber && doc.lDocNumber >= doc.header.liveDocuments)
        CheckChainEnd();  // a document behind the last that the count allows
    ShowFoundDocument(atTop ? 1 : CountOn(doc.lDocNumber, 1, doc.header.liveDocuments));
}

// A deleted document has the number of the live one in front of it, which Previous then shows.
void ShowPreviousDocument() {
    if (ResetIfFileIsEmpty()) return;
    const bool fromNew = doc.fEntryFormShown;
    const int back = IsDocumentDeleted() ? 0 : -1;
    if (!Step(PreviousDocument, GoToLastDocument)) return ReportNoDocument(strings::kBeginningOfFile);
    if (!fromNew && doc.lDocNumber != kUnknownDocumentNumber && int64_t{doc.lDocNumber} + back < 1)
        CheckChainEnd();  // one before the first
    if (!fromNew) ShowFoundDocument(doc.lDocNumber > 0 ? CountOn(doc.lDocNumber, back) : 0);
    else ShowFoundDocument(doc.header.addPosition & header::kAddAtEnd ? doc.header.liveDocuments : doc.lDocNumber);
}

void ShowTaggedDocument() {
    RefreshHeaderTail();
    if (doc.header.taggedDocument == 0) {
        WarningBeep();
        ShowMessage(strings::kNoDocumentTagged, MB_ICONINFORMATION);
        return;
    }
    GoToTaggedDocument();
    doc.lDocStartAddr = doc.lCurRecAddr;
    // The number that the file keeps for the tag may be one from before its count last changed, or damaged: what is
    // shown is the document's place, in a chain judged sound.
    const uint32_t number = DocumentNumberByPlace(doc.lDocStartAddr);
    if (fPackPending) throw Unwind{Unwind::kPackFile};
    ShowFoundDocument(number);
}

void ShowDocumentAgain(const ShownDocument& shown) {
    GoToDocumentAddress(shown.address);
    doc.lDocStartAddr = doc.lCurRecAddr;
    ShowFoundDocument(shown.liveDocuments == doc.header.liveDocuments ? shown.number : kUnknownDocumentNumber);
}

void ToggleDocumentTag() {
    ChangeFileHeader([](FileHeader& file) {
        file.taggedDocument = file.taggedDocument == doc.lDocStartAddr ? 0 : doc.lDocStartAddr;
        file.taggedNumber = doc.lDocNumber == kUnknownDocumentNumber ? kUnknownTaggedNumber : doc.lDocNumber;
    });
    UpdateCommandStates();
}

void UpdateTagCheck() {
    SetCommandChecked(cmd::kTag, doc.lDocStartAddr != 0 && doc.lDocStartAddr == doc.header.taggedDocument);
}
