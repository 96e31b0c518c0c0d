/*
 * Decides for each document whether it starts new groups, adds it to the running sums and writes
 * the footers that close groups. CheckBreaks keeps the document's values beside those of the open
 * groups and sets run.wBreakLevel. When that is above 0, WriteFooter must run, lowest level first,
 * before OpenNewGroups replaces the old values, which the footers still show. RunGroupCommand adds
 * to the first sum of a slot, and each footer then moves a level's sum into the next.
 */
#include "search/engine/groups.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/scoped.h"
#include "base/text.h"
#include "search/engine/brace_commands.h"
#include "search/engine/field_values.h"
#include "search/engine/money.h"
#include "search/engine/output.h"

namespace search {
namespace {

constexpr int kFooterRightMargin = 160;
// The decimals in force are kept as one digit character, so 9 is the most that fits; 2 serve while
// that character is no digit.
constexpr int kMaxDecimals = 9, kDefaultDecimals = 2;

// Stops, and returns false, when `action` does.
template <class Action>
bool ForEachBreak(const RunState& run, Action action) {
    // Other steps count as passed, so a request without BREAK gives true.
    return std::ranges::all_of(run.request.steps, [&](const Step& step) {
        const auto* command = std::get_if<Command>(&step.action);
        return !command || command->keyword != Keyword::kBreak || action(*command);
    });
}

// A number of decimals stays in force for later totals.
std::string FormatTotal(double value, const FieldItem& item) {
    char& places = doc.header.decimalPlaces;
    if (item.digits) places = '0' + std::min(*item.digits, kMaxDecimals);
    std::string text = fmt::format("{:.{}f}", value, IsDigit(places) ? places - '0' : kDefaultDecimals);
    // GroupThousands gets the text with its point; only a plain number has it replaced here, as
    // 1234.50 by 1234,50 when the separator is a comma.
    if (item.optionC || item.optionD) return GroupThousands(text, item.optionD);
    std::ranges::replace(text, '.', numberFormat.decimalSeparator);
    return text;
}

// Out of line, so that a TALLY, which most documents pass, needs no more than an addition.
[[gnu::noinline]] bool AddToTotal(RunState& run, const Command& command) {
    const FieldItem& item = command.items.front();
    const std::optional<Extent> hit = run.Find(item.term);
    if (!hit) {
        requestOutput.position.fJustifyNext = false;
        // Without the field, an optional TOTAL adds nothing and lets the document pass.
        return command.optional;
    }
    const double value = ParseFieldValues(run, item.term, *hit, doc.header.fAllOccurrences).Result(Aggregate::kSum);
    run.groups[command.slot].sums.front() += value;
    if (run.request.detail) requestOutput.AppendOutputText(FormatTotal(value, item));
    return true;
}

// With sums of 7, 20 and 0, level 1 returns 7 and leaves 0, 27 and 0; level 2 then returns 27. So
// the levels must close from 1 upwards, and sums needs one entry more than there are levels.
double CloseSum(GroupState& group, int level) {
    const double sum = std::exchange(group.sums[level - 1], 0);
    group.sums[level] += sum;
    return sum;
}

// The format that the group keywords have set serves one text only.
void WriteFooterText(std::string_view text) {
    requestOutput.AppendOutputText(text);
    ResetReportFormat(false);
}

void WriteBreakFooter(const RunState& run, const Command& command, int level) {
    const std::optional<std::string>& label = run.groups[command.slot].value;
    if (command.items.front().optionD) {
        const int column = requestOutput.position.wOutCol;
        requestOutput.position.MoveToRow(requestOutput.position.wOutRow + 1);
        requestOutput.position.MoveToColumn(column);
    }
    // In detail mode the heading has shown the value already. Otherwise a BREAK of level 2 labels
    // the footers of levels 1 and 2, but not that of 3.
    if (!run.request.detail && level <= command.number && label) WriteFooterText(*label);
    else ResetReportFormat(false);
}

void RunFooterCommand(RunState& run, const Command& command, int level) {
    switch (command.keyword) {
        case Keyword::kTally: return WriteFooterText(fmt::format("{:.0f}", CloseSum(run.groups[command.slot], level)));
        case Keyword::kTotal:
            return WriteFooterText(FormatTotal(CloseSum(run.groups[command.slot], level), command.items.front()));
        case Keyword::kBreak: return WriteBreakFooter(run, command, level);
        case Keyword::kFoot:
            // A FOOT of another level writes nothing but still uses up the format set for it,
            // which would otherwise reach the next text.
            if (command.number == level) WriteFooterText(command.text);
            else ResetReportFormat(false);
            return;
        default: ApplySetting(command);
    }
}

}  // namespace

bool CheckBreaks(RunState& run) {
    const auto isThere = [&](const Term& term) { return run.Find(term).has_value(); };
    if (!std::ranges::all_of(run.request.groupPrerequisites, isThere)) return false;

    int level = 0;
    const bool complete = ForEachBreak(run, [&](const Command& command) {
        GroupState& group = run.groups[command.slot];
        if (!run.ExtractValue(command.items.front(), group.documentValue)) return false;
        // A group without a value was never opened, so the first document raises no level. When
        // groups 1 and 3 both change, the level is 3.
        if (group.value && group.value != group.documentValue) level = std::max(level, command.number);
        return true;
    });
    if (!complete) return false;
    run.wBreakLevel = level;
    // No footer is due, so groups not yet opened can take their values at once.
    if (level == 0) OpenNewGroups(run);
    return true;
}

void OpenNewGroups(RunState& run) {
    ForEachBreak(run, [&](const Command& command) {
        GroupState& group = run.groups[command.slot];
        // At break level 2, groups 1 and 2 both start anew, even if only the second changed its
        // value.
        if (group.value && command.number > run.wBreakLevel) return true;
        const FieldItem& item = command.items.front();
        RequestOutput::GroupBreak& mark = requestOutput.groupBreak;
        if (group.value && item.emptyLineAfter) mark = std::max(mark, RequestOutput::GroupBreak::kEmptyLine);
        if (group.value && item.pageBreakAfter) mark = RequestOutput::GroupBreak::kPageBreak;
        group.value = group.documentValue;
        group.headingDue = true;
        return true;
    });
    run.wBreakLevel = 0;
}

bool RunGroupCommand(RunState& run, const Command& command) {
    GroupState& group = run.groups[command.slot];
    if (command.keyword == Keyword::kTotal) return AddToTotal(run, command);
    if (command.keyword == Keyword::kTally) {
        ++group.sums.front();
        // The flag is cleared outside detail mode too, though no heading is written there.
        requestOutput.position.fJustifyNext = false;  // it was meant for the count, which only footers show
    } else if (std::exchange(group.headingDue, false) && run.request.detail) {
        requestOutput.AppendOutputText(*group.value);
    }
    return true;
}

void WriteFooter(RunState& run, int level) {
    const ScopedValue left(doc.header.bLeftMargin, 0), right(doc.header.bRightMargin, kFooterRightMargin);
    for (const Step& step : run.request.steps) {
        const auto* command = std::get_if<Command>(&step.action);
        // The steps run in the order of the request, so a setting acts on the footer texts behind
        // it.
        if (command && command->traits & KeywordSpec::kInFooter) RunFooterCommand(run, *command, level);
    }
}

}  // namespace search
