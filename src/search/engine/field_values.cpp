#include "search/engine/field_values.h"

#include "search/engine/output.h"
#include "search/engine/output_area.h"
#include "search/engine/plain_text.h"
#include "store/lines/document_state.h"
#include "store/lines/working_line.h"

namespace search {
namespace {

// In detail mode a single colon only writes.
bool Totals(const RunState& run, const Operand& operand) {
    return operand.totalValue && !(operand.outputValue && run.request.detail);
}

void OutputValues(const RunState& run, const Values& values, Aggregate aggregate, Extent hit) {
    if (aggregate == Aggregate::kCount) OutputCount(values.count());
    else if (values.count() <= 1) OutputFieldValue(run, hit);
    else if (aggregate != Aggregate::kNone) OutputNumber(values.Result(aggregate));
    else WriteTotalLine(values.Result(aggregate), values.count());
}

// A row of comma- or tab-separated values holds each field's value whole: up to its "]", also when that lies on a
// later line than the name, as no other field begins before it. An import spreads a long value over lines so, each
// ending in a blank or full to the last column, and the line ends are taken out again; any other stands for a blank.
std::string WholeFieldValue(std::string_view text, size_t at) {
    constexpr size_t kFullLine = kMaxLineLength - 1;
    size_t end = FindPhraseEnd(text, at);
    const size_t close = text.find(kValueEnd, end);
    if (CharAt(text, end) == kLineEnd && close != text.npos && text.find(doc.header.chField, end) > close) end = close;
    const Extent extent = TrimExtent(text, {at, end});

    std::string value;
    for (size_t lineStart = StartOfLine(text, extent.start), next = extent.start; next < extent.end; ++next) {
        if (text[next] != kLineEnd) {
            value += text[next];
            continue;
        }
        if (!value.ends_with(' ') && next - lineStart < kFullLine) value += ' ';
        lineStart = next + 1;
    }
    return value;
}

// Inline in FetchOperandValue, which each term with a value passes through for each document.
[[gnu::always_inline]] inline Values ValuesAt(const RunState& run, const Term& term, Extent hit, bool allOccurrences,
                                              bool time) {
    const TermFinder finder = run.document.Finder();
    Values values;
    if (time) {
        values.Add(ParseTime(TermValueStart(finder.text, hit.end, FieldMode::kField).In(finder.text)));
        return values;
    }
    for (std::optional next = hit; next; next = allOccurrences ? finder.FindNext(term, *next) : std::nullopt) {
        const std::string_view value = TermValueStart(finder.text, next->end, term.bFieldMode).In(finder.text);
        if (term.bFieldMode == FieldMode::kField) values.AddWords(value, numberFormat);
        else values.Add(ParseFieldNumber(value, numberFormat));
    }
    return values;
}

}  // namespace

Values ParseFieldValues(const RunState& run, const Term& term, Extent hit, bool allOccurrences, bool time) {
    return ValuesAt(run, term, hit, allOccurrences, time);
}

void OutputFieldValue(const RunState& run, Extent hit) {
    const std::string_view text = run.document.text();
    if (bExportMode == ExportMode::kComma || bExportMode == ExportMode::kTab)
        return requestOutput.AppendOutputText(WholeFieldValue(text, hit.end));
    Extent extent = TermValueStart(text, hit.end, FieldMode::kField);
    if (doc.header.bFieldNames) {
        extent = {hit.start, FindPhraseEnd(text, hit.end)};
        if (CharAt(text, extent.end) == kValueEnd) ++extent.end;
    }
    requestOutput.AppendOutputText(extent.In(text));
}

double FetchOperandValue(RunState& run, const Operand& operand, Extent hit, bool comparing, bool time) {
    run.AddSearchHit(operand.term, hit);
    const Values values = ValuesAt(run, operand.term, hit, doc.header.fAllOccurrences && !operand.any, time);
    const bool aggregated = operand.aggregate != Aggregate::kNone;
    if (operand.outputValue || (aggregated && !comparing)) OutputValues(run, values, operand.aggregate, hit);
    const double value = values.Result(operand.aggregate);
    if (Totals(run, operand)) run.statistics[operand.slot].Add(value, aggregated ? 1 : values.count());
    return value;
}

std::optional<Extent> FindOperand(RunState& run, const Operand& operand) {
    if (Totals(run, operand)) run.statistics[operand.slot].used = true;
    return run.Find(operand.term);
}

}  // namespace search
