/*
 * Carries out the brace commands of a request. DispatchBraceKeyword runs one command for the
 * document at hand and returns an Outcome that tells the evaluation whether to go on; keywords it
 * has no case for go to ApplySetting, which needs no document. Results build up in the RunState
 * (statistics, sorter, evaluation flags), in requestOutput, and in the header and character format
 * that the settings change.
 */
#include "search/engine/brace_commands.h"

#include <utility>

#include "base/scoped.h"
#include "search/engine/groups.h"
#include "search/engine/output.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "search/engine/today.h"
#include "search/sort/sort_key.h"
#include "store/file/chains.h"
#include "store/lines/caret_codes.h"
#include "transfer/transfer_state.h"

namespace search {
namespace {

// Zero leaves the position alone. An absolute row counts from 1 in the request but from 0 in the
// output, so row 5 becomes MoveToRow(4).
void MoveOutputRow(const Command& command) {
    if (command.number == 0) return;
    if (command.relative) requestOutput.MoveDown(command.number);
    else requestOutput.MoveToRow(command.number - 1);
}

void MoveOutputColumn(const Command& command) {
    if (command.number == 0) return;
    requestOutput.position.MoveToColumn(command.number);
    // Set by both keywords, so a plain column command also cancels a justification that is still
    // pending.
    requestOutput.position.fJustifyNext = command.keyword == Keyword::kJustify;
}

// Counts hits, or just whether there is one. For a term found three times the count is 3, but 1
// when documents are counted, as the loop then drops the hit after its first round. A document
// without a hit adds 0.
[[gnu::noinline]] void OccursCommand(RunState& run, const Command& command) {
    const TermFinder finder = run.document.Finder();
    const bool countsDocuments = run.request.statistics[command.slot].countsDocuments;
    int64_t count = 0;
    for (auto hit = run.Find(command.term); hit; ++count)
        hit = countsDocuments ? std::nullopt : finder.FindNext(command.term, *hit);
    run.statistics[command.slot].Add(0, count);
}

// A document without the first key is left out; one without a later key keeps those before it.
[[gnu::noinline]] Outcome SortCommand(RunState& run, const Command& command) {
    // The buffer is reused from document to document, so the key of the last one has to go first.
    run.sortKey.clear();
    for (const FieldItem& item : command.items) {
        if (!run.ExtractValue(item, run.sortValue)) break;
        AppendSortKey(run.sortKey, run.sortValue, item.optionD, sortCollation);
    }
    if (run.sortKey.empty()) return Outcome::kFails;
    // The sorter is made for the first document that has a key, so its absence means that nothing
    // was collected. Its progress callback returns false once the user cancels.
    if (!run.sorter) {
        run.sorter = std::make_unique<DocumentSorter>(fDupDelivery);
        run.sorter->SetProgress([] {
            TickSearchProgress(0);
            return !fUserCancel;
        });
    }
    // The address and number are kept with the key because the document is loaded again in sorted
    // order, when its number can no longer be had by counting.
    run.sorter->Add({{run.document.address(), run.candidates.number()}, run.sortKey});
    return Outcome::kCollected;
}

// A request that has searched for nothing must not empty the file.
[[gnu::noinline]] void DeleteCommand(RunState& run) {
    // The order of the tests matters: before any search, deleted stays false, so a later delete in
    // the same document still works. Once it is set, a second delete does nothing, where toggling
    // again would undo the first.
    if (!run.evaluation.searched || std::exchange(run.evaluation.deleted, true)) return;
    run.document.MakeCurrent();
    // The document's number stands in the shared state only for the length of the toggle, and then
    // the former one returns.
    const ScopedValue number(doc.lDocNumber, run.candidates.number());
    if (ToggleDeletedInRun(-1)) run.fDocsDeleted = true;
}

// Moves on to the next document within the same evaluation. What belongs to the old one is
// dropped: its hits, which are places in its text, and its deleted flag, so that the new document
// can be deleted too. The searched flag stays. passedNext is set even when no document follows.
[[gnu::noinline]] Outcome NextCommand(RunState& run) {
    run.evaluation.passedNext = true;
    if (!run.candidates.Next(run.document)) return Outcome::kFails;
    run.hits.clear();
    run.evaluation.deleted = false;
    requestOutput.source = {run.document.address(), run.candidates.number()};
    return Outcome::kMatches;
}

// Out of line, as only these need room for a text of their own: DispatchBraceKeyword stays lean for the commands that
// each document passes, such as TALLY.
[[gnu::noinline]] void WriteCommandText(const RunState& run, const Command& command) {
    switch (command.keyword) {
        case Keyword::kLiteral: requestOutput.AppendOutputText(command.text); break;
        case Keyword::kDate: requestOutput.AppendOutputText(FormatTodayDate(command.character)); break;
        case Keyword::kClock: requestOutput.AppendOutputText(FormatCurrentTime()); break;
        // The number of the document now being written, not yet counted: after four delivered ones
        // it is 5.
        default: requestOutput.AppendOutputText(std::to_string(run.outputDocuments + 1));
    }
}

}  // namespace

// Paired keywords share one assignment, in which the first of the pair means true: kAll sets
// fAllOccurrences and kFirst clears it. The header is changed in place, and nothing here writes it
// to the file.
void ApplySetting(const Command& command) {
    FileHeader& file = doc.header;
    const Keyword keyword = command.keyword;
    switch (keyword) {
        case Keyword::kAll:
        case Keyword::kFirst: file.fAllOccurrences = keyword == Keyword::kAll; break;
        case Keyword::kCaps:
        case Keyword::kCase: file.fIgnoreCase = keyword == Keyword::kCaps; break;
        case Keyword::kImage:
        case Keyword::kStream: file.fImageOutput = keyword == Keyword::kImage; break;
        case Keyword::kNames:
        case Keyword::kValues: file.bFieldNames = keyword == Keyword::kNames; break;
        case Keyword::kFieldCharacter: file.chField = command.character; break;
        case Keyword::kSkipLines: file.bSkipLines = command.number; break;
        case Keyword::kLineCharacter:
            // bSkipLines holds either a number of lines or this special value, so a later
            // kSkipLines ends the separation by character.
            file.bSkipLines = header::kSeparateByCharacter;
            file.bLineChar = command.character;
            break;
        case Keyword::kMargins:
            file.bLeftMargin = command.number;
            file.bRightMargin = command.secondNumber;
            break;
        case Keyword::kParagraphMargins:
            bParaLeft = command.number;
            bParaRight = command.secondNumber;
            break;
        case Keyword::kColumn:
        case Keyword::kJustify: MoveOutputColumn(command); break;
        case Keyword::kRow: MoveOutputRow(command); break;
        case Keyword::kTab: requestOutput.MoveToNextTabStop(); break;
        case Keyword::kSpacing: requestOutput.SetSpacing(command.number); break;
        case Keyword::kFont: cfCurrent.font = command.number; break;
        case Keyword::kSize: cfCurrent.size = command.number; break;
        case Keyword::kHue: cfCurrent.color = command.number; break;
        case Keyword::kBackground: cfCurrent.background = command.number; break;
        case Keyword::kStyle: ParseStyleLetters(command.text, cfCurrent); break;
        default: break;
    }
}

Outcome DispatchBraceKeyword(RunState& run, const Command& command) {
    switch (command.keyword) {
        case Keyword::kLiteral:
        case Keyword::kDate:
        case Keyword::kClock:
        case Keyword::kNumber: WriteCommandText(run, command); break;
        case Keyword::kReturnRow: requestOutput.ReturnToRow(run.evaluation.wShowRow); break;
        case Keyword::kOccurs: OccursCommand(run, command); break;
        case Keyword::kTally:
        case Keyword::kTotal:
        case Keyword::kBreak: return RunGroupCommand(run, command) ? Outcome::kMatches : Outcome::kFails;
        // A level above 0 means that a group has just ended, so the request has to pause for the
        // footers.
        case Keyword::kCheckBreaks:
            if (!CheckBreaks(run)) return Outcome::kFails;
            return run.wBreakLevel > 0 ? Outcome::kEndsGroup : Outcome::kMatches;
        case Keyword::kSort: return SortCommand(run, command);
        case Keyword::kNext: return NextCommand(run);
        case Keyword::kNop:
            // Bars the delivery but lets the evaluation go on. In an export, the output gathered
            // so far is discarded as well.
            run.evaluation.noDelivery = true;
            if (bExportMode != ExportMode::kNone) requestOutput.Clear();
            break;
        case Keyword::kDelete: DeleteCommand(run); break;
        // A keyword with no case here or in ApplySetting does nothing and counts as a match.
        default: ApplySetting(command);
    }
    return Outcome::kMatches;
}

}  // namespace search
