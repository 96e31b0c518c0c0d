/*
 * Evaluates the parts of a request that look for terms in a document, and writes, marks or
 * replaces what they find. The four entry points return whether their condition holds; on the way
 * they record hits in RunState and append text to the shared requestOutput. The all-occurrences
 * flag in the document header decides whether the searches for further places go on after a first
 * success. ReplaceTerm is the one that changes the document, and so must reload it.
 */
#include "report/output/report_run.h"
#include "search/engine/conditions.h"
#include "search/engine/field_values.h"
#include "search/engine/output.h"
#include "search/engine/plain_text.h"
#include "store/file/assignments.h"

namespace search {
namespace {

void OutputOccurrences(const RunState& run, const Term& term, Extent hit) {
    // Taken before anything is written, so that further values can be placed relative to the first
    // one.
    const OutputPosition first = requestOutput.position;
    OutputFieldValue(run, hit);
    if (!doc.header.fAllOccurrences) return;
    const TermFinder finder = run.document.Finder();
    for (auto next = finder.FindNext(term, hit); next; next = finder.FindNext(term, *next)) {
        requestOutput.MoveBelow(first);
        OutputFieldValue(run, *next);
    }
}

// Takes one stretch of a SHOW or VIC. False when VIC's other term is not in it.
bool TakeStretch(RunState& run, const ContextTest& test, Extent stretch) {
    if (test.other) {
        const auto hit = run.document.Finder().FindTermInText(*test.other, stretch);
        if (!hit) return false;
        run.AddSearchHit(*test.other, *hit);
    }
    // With a second term the stretch may serve as a test alone, and is written only if the
    // specification asks for output.
    if (!test.other || test.spec.output) requestOutput.AppendOutputText(stretch.In(run.document.text()));
    return true;
}

bool TakeStretchesAtTerm(RunState& run, const ContextTest& test) {
    const TermFinder finder = run.document.Finder();
    const FileHeader& file = doc.header;
    const OutputPosition first = requestOutput.position;
    bool found = false;
    for (auto anchor = run.Find(test.anchor); anchor;) {
        const Extent stretch = StretchAround(finder.text, *anchor, test.spec, file.chField, file.bFieldNames);
        // The move has to precede TakeStretch, which writes at the current position. An empty
        // stretch gets no new place, and the first stretch stays where the output already stands.
        if (found && !test.other && stretch.size() > 0) requestOutput.MoveBelow(first);
        if (TakeStretch(run, test, stretch)) {
            run.AddSearchHit(test.anchor, *anchor);
            found = true;
            if (!file.fAllOccurrences) break;
        }
        // What SHOW has written is not searched again.
        if (!test.other) anchor->end = std::max(anchor->end, stretch.end);
        anchor = finder.FindNext(test.anchor, *anchor);
    }
    return found;
}

}  // namespace

bool MatchTerm(RunState& run, const TermTest& test) {
    const Operand& operand = test.operand;
    const std::optional<Extent> hit = FindOperand(run, operand);
    if (!hit) return false;
    if (test.outputsField) OutputOccurrences(run, operand.term, *hit);
    else if (operand.term.bFieldMode == FieldMode::kNone) run.AddSearchHit(operand.term, *hit);
    else FetchOperandValue(run, operand, *hit, false);
    return true;
}

bool MatchInField(RunState& run, const InFieldTest& test) {
    const TermFinder finder = run.document.Finder();
    const std::optional<Extent> first = run.Find(test.field);
    for (auto field = first; field;
         field = doc.header.fAllOccurrences ? finder.FindNext(test.field, *field) : std::nullopt) {
        const auto hit = finder.FindTermInText(test.inner, {field->end, FindPhraseEnd(finder.text, field->end)});
        if (!hit) continue;
        run.AddSearchHit(test.field, *field);
        run.AddSearchHit(test.inner, *hit);
        // One field that holds the inner term settles the matter: it satisfies the inside form and
        // defeats the outside form.
        return !test.outside;
    }
    // No examined field held the inner term. The outside form still needs the field to exist and
    // the term to occur in the document. Without the all-occurrences flag just the first field has
    // been examined, so a term in a second one counts as outside.
    return first && test.outside && run.Find(test.inner);
}

bool ShowContextCommand(RunState& run, const ContextTest& test) {
    if (!test.other) {
        run.evaluation.wShowRow = requestOutput.position.wOutRow;
        if (fReportRunning) doc.header.fImageOutput = false;
    }
    if (test.spec.image) doc.header.fImageOutput = true;

    if (test.spec.anchor != ContextSpec::kAtTerm) {
        run.evaluation.searched = true;
        return TakeStretch(run, test, FixedStretch(run.document.text(), test.spec, doc.header.bFieldNames));
    }
    return TakeStretchesAtTerm(run, test);
}

bool ReplaceTerm(RunState& run, const Replacement& replacement) {
    // On a revisit the condition holds at once, so the replacement is not applied a second time.
    if (run.revisiting) return true;
    if (!run.Find(replacement.target)) return false;
    // ApplyAssignment is given no document, so the run's document must be made current first; the
    // reload afterwards lets later conditions see the new text.
    run.document.MakeCurrent();
    ApplyAssignment(replacement.target, replacement.value);
    run.ReloadChangedDocument();
    return true;
}

}  // namespace search
