/*
 * Turns the text of a search request into the steps of a ParsedRequest, each a Condition or a
 * Command, in the order they were written. Parse alternates between ReadCommands, which takes
 * keywords up to a word or SHOW, and ParseCondition, which makes one condition from what follows.
 * Keywords that shape a condition wait in pending_, calendar_ or time_ until a later term uses
 * them up, while AND and OR go back to a condition already stored. A failure does not stop the
 * parser: it is noted in the token stream and handed over at the end.
 */
#include <algorithm>
#include <utility>

#include "base/text.h"
#include "search/engine/date_parser.h"
#include "search/engine/parsed_request.h"
#include "search/engine/plain_text.h"
#include "search/engine/strings.h"
#include "search/engine/token_stream.h"

namespace search {
namespace {

constexpr std::string_view kStoredValue = "?";
constexpr int kDefaultBreakWidth = 40;

// What keywords have said about the term that is to come.
struct Modifiers {
    bool negated = false, optional = false, any = false;
    Aggregate aggregate = Aggregate::kNone;
};

// VICINITY also gives a ContextTest, but ParseTest then passes the word in front of it as `other`.
// SHOW has no such word, so the empty `other` is what tells the two apart.
bool IsShow(const Condition& condition) {
    const auto* test = std::get_if<ContextTest>(&condition.test);
    return test && !test->other;
}

// Stars mean nothing at the ends of a value in brackets.
std::string_view WithoutOuterStars(std::string_view text) {
    // One star goes at each end, and the size is tested again before the second: "*ab*" becomes
    // "ab", while "**" keeps one star and never becomes empty.
    if (text.size() > 1 && text.starts_with('*')) text.remove_prefix(1);
    if (text.size() > 1 && text.ends_with('*')) text.remove_suffix(1);
    return text;
}

class Parser {
  public:
    // request.text must be complete before the parser is built, because the tokens are read from
    // it here.
    Parser(ParsedRequest& request, const RequestSyntax& syntax)
        : request_(request),
          syntax_(syntax),
          tokens_(ReadRequestTokens(request.text, syntax.fieldCharacter, syntax.literal)) {}

    void Parse() {
        // ReadCommands runs before each test for the end, so commands behind the last condition
        // are still taken, and a request of commands alone needs no condition.
        for (ReadCommands(); !tokens_.AtEnd(); ReadCommands()) ParseCondition();
        // An AND or OR at the end has nothing to link to. In "a {SHOW b} {OR}" the SHOW loses its
        // OR, and a keeps the AND that ties it to the SHOW.
        if (!conditions_.empty()) ConditionAt(conditions_.back()).link = Link::kNone;
        // This has to be the last change to the steps: the inserted one moves those behind it,
        // after which the indices in conditions_ no longer fit.
        if (request_.highestBreak > 0) InsertBreakCheck();
        request_.error = tokens_.error();
    }

  private:
    // `step` must come from conditions_, since std::get throws on a Command. The reference holds
    // only until the next step is added.
    Condition& ConditionAt(size_t step) { return std::get<Condition>(request_.steps[step].action); }

    // ---- Keywords

    // Up to the next word or SHOW.
    void ReadCommands() {
        // SHOW is a command to the token stream but makes a condition of its own, so it is left
        // for ParseCondition.
        while (tokens_.PeekCommand() && !tokens_.IsKeyword(Keyword::kShow)) {
            const Command& command = *tokens_.PeekCommand();
            const size_t position = tokens_.Position();
            tokens_.Skip();
            // The reference is still used behind Skip, so the stream must keep the tokens it has
            // passed. AddCommand takes a copy, which it can fill in and move into the steps.
            if (command.traits != KeywordSpec::kShapesCondition) AddCommand(command, position);
            else if (!ApplyModifier(command.keyword)) tokens_.Fail(strings::kCommandError, position);
        }
    }

    // False for one that needs a term in front of it.
    bool ApplyModifier(Keyword keyword) {
        switch (keyword) {
            case Keyword::kAnd: LinkLastCondition(Link::kAnd); break;
            case Keyword::kOr: LinkLastCondition(Link::kOr); break;
            case Keyword::kNot: pending_.negated = true; break;
            case Keyword::kOptional: pending_.optional = true; break;
            case Keyword::kAny: pending_.any = true; break;
            case Keyword::kCalendar: calendar_ = true; break;
            case Keyword::kTime: time_ = true; break;
            case Keyword::kAverage: pending_.aggregate = Aggregate::kAverage; break;
            case Keyword::kCount: pending_.aggregate = Aggregate::kCount; break;
            case Keyword::kSum: pending_.aggregate = Aggregate::kSum; break;
            case Keyword::kMaximum: pending_.aggregate = Aggregate::kMaximum; break;
            case Keyword::kMinimum: pending_.aggregate = Aggregate::kMinimum; break;
            default: return false;
        }
        return true;
    }

    // A SHOW goes with the term in front of it: "a {SHOW b} {OR} c" offers c in place of both.
    void LinkLastCondition(Link link) {
        // Walks back from the last condition. In "a {SHOW b} {OR} c" the SHOW gets OR, the
        // exchange turns the link into AND for a, and the walk ends there because a is no SHOW. A
        // condition that is already linked ends it too, so in "a {AND} {OR} b" the AND stays.
        for (const size_t step : std::vector(conditions_.rbegin(), conditions_.rend())) {
            Condition& condition = ConditionAt(step);
            if (condition.link != Link::kNone) return;
            condition.link = std::exchange(link, Link::kAnd);
            if (!IsShow(condition)) return;
        }
    }

    void AddCommand(Command command, size_t position) {
        if (command.traits & KeywordSpec::kWrites) request_.writesOutput = true;
        switch (command.keyword) {
            // DETAIL is only a flag for the whole request and leaves no step.
            case Keyword::kDetail: request_.detail = true; return;
            case Keyword::kOccurs: command.slot = AddStatistics(command.term, command.character == 'D'); break;
            // TALLY, TOTAL and BREAK draw their slots from one common count, so no two of them
            // share a slot.
            case Keyword::kTally: command.slot = request_.groupCommands++; break;
            case Keyword::kTotal:
                command.slot = request_.groupCommands++;
                // Taken out of pending_, or the OPT meant for this total would also make the next
                // condition optional.
                command.optional = std::exchange(pending_.optional, false);
                break;
            case Keyword::kBreak:
                command.slot = request_.groupCommands++;
                // The first BREAK sets the highest number and later ones may not exceed it: 2 and
                // then 1 is accepted, 1 and then 2 fails.
                if (request_.highestBreak == 0) request_.highestBreak = command.number;
                if (command.number > request_.highestBreak) tokens_.Fail(strings::kCommandError, position);
                // A width that is missing or 0 becomes the default of 40.
                if (!command.items[0].digits.value_or(0)) command.items[0].digits = kDefaultBreakWidth;
                break;
            default: break;
        }
        request_.steps.push_back({position, std::move(command)});
    }

    // Returns the index of the new entry, which the caller keeps as its slot. A term that comes
    // twice gets two entries.
    size_t AddStatistics(const Term& term, bool countsDocuments) {
        request_.statistics.push_back({term.text, countsDocuments});
        request_.writesOutput = true;
        return request_.statistics.size() - 1;
    }

    // A new group must be noticed before anything of its first document is written or counted, wherever BREAK stands
    // among the output.
    void InsertBreakCheck() {
        std::vector<Step>& steps = request_.steps;
        const auto keywordOf = [](const Step& step) {
            const auto* command = std::get_if<Command>(&step.action);
            return command ? std::optional(command->keyword) : std::nullopt;
        };
        // Finds the first BREAK. There is one, because only a BREAK sets highestBreak above 0.
        auto at = std::ranges::find(steps, Keyword::kBreak, keywordOf);
        // Moves the place for the check forward over output and commands. With the steps a, field
        // F, TOTAL T, BREAK, it passes T and F, noting both as prerequisites, and stops behind a,
        // which outputs nothing. SORT and NEXT also stop it.
        for (; at != steps.begin(); --at) {
            const Step& previous = at[-1];
            if (keywordOf(previous) == Keyword::kSort || keywordOf(previous) == Keyword::kNext) break;
            // A total that must find its field turns the document away before its BREAK would have seen it.
            const auto* command = std::get_if<Command>(&previous.action);
            if (command && command->keyword == Keyword::kTotal && !command->optional) {
                const Term& term = command->items.front().term;
                if (!term.text.empty()) request_.groupPrerequisites.push_back(term);
            }
            const auto* condition = std::get_if<Condition>(&previous.action);
            if (!condition) continue;
            const Term* term = condition->OutputTerm();
            // Only a condition that outputs and stands alone may be passed. The result of a linked
            // one depends on its partner, and the check must not come between the two.
            if (!term || condition->negated || IsLinked(&previous - steps.data())) break;
            // An optional condition turns no document away, so its term is no prerequisite.
            if (!condition->optional && !term->text.empty()) request_.groupPrerequisites.push_back(*term);
        }
        // The check borrows the position of the step it is put in front of.
        steps.insert(at, {at->position, Command{Keyword::kCheckBreaks, KeywordSpec::kInRun}});
    }

    // A link is kept on the first of two conditions. In "a {OR} b" only a carries it, so for b the
    // condition before it has to be asked as well. `step` must be one of conditions_.
    bool IsLinked(size_t step) {
        const auto at = std::ranges::find(conditions_, step);
        return ConditionAt(step).link != Link::kNone ||
               (at != conditions_.begin() && ConditionAt(at[-1]).link != Link::kNone);
    }

    // ---- Conditions

    void ParseCondition() {
        const size_t position = tokens_.Position();
        // NOT is taken out so that ParseInField can tell a later NOT, between IN and the field,
        // from this one. OPT is only copied, because ReadOperand wants it for the operand too.
        Condition condition{.negated = std::exchange(pending_.negated, false), .optional = pending_.optional};
        condition.test = ParseTest(condition);
        // Drops modifiers that this kind of test had no use for, so that they do not reach the
        // next condition. calendar_ and time_ are kept apart and survive.
        pending_ = {};
        // The index is right only after ParseTest, which can add steps itself when commands stand
        // inside a condition, as behind an operator.
        conditions_.push_back(request_.steps.size());
        request_.steps.push_back({position, std::move(condition)});
    }

    Condition::Test ParseTest(Condition& condition) {
        if (!tokens_.PeekWord()) return ParseContextTest(std::nullopt);
        const DateSyntax dateSyntax{request_.text, syntax_.dates};
        // Asked before ReadOperand, since the date parser reads the tokens itself. When no date
        // condition starts here, calendar_ stays set for a later one.
        if (calendar_ && StartsDateCondition(tokens_, dateSyntax)) return ParseDateTest(dateSyntax);

        const Word& word = *tokens_.PeekWord();
        Operand operand = ReadOperand();
        // In a literal request the word is the whole test, and nothing behind it is looked at as
        // an operator, arrow or keyword.
        if (syntax_.literal) return TermTest{operand};
        if (tokens_.PeekOperator()) {
            // OPT makes a missing operand 0, rather than the outcome true.
            condition.optional = false;
            MakeNumeric(operand, word);
            return ParseCalculation({.first = operand});
        }
        if (tokens_.IsArrow()) return ParseAssignment(word, operand);
        if (tokens_.IsKeyword(Keyword::kVicinity)) return ParseContextTest(word.term);
        if (InFollows()) return ParseInField(word.term, condition);

        // With NOT the condition holds where the term is missing, so there is no field to write
        // and nothing to aggregate.
        const bool field = word.term.bFieldMode != FieldMode::kNone && !condition.negated;
        if (field) request_.writesOutput = true;
        else operand.aggregate = Aggregate::kNone;
        // A field that already gives its value, its total or an aggregate is not output as a plain
        // field besides.
        const bool bare = !operand.outputValue && !operand.totalValue && operand.aggregate == Aggregate::kNone;
        return TermTest{operand, field && bare};
    }

    // Takes the word that comes next, and the modifiers that were meant for it.
    Operand ReadOperand() {
        // There must be a next word. The exchanges empty pending_, so each operand of a
        // calculation gets just the modifiers written in front of it.
        const Word& word = *tokens_.PeekWord();
        Operand operand{.position = tokens_.Position(),
                        .term = word.term,
                        .aggregate = std::exchange(pending_.aggregate, Aggregate::kNone),
                        .optional = std::exchange(pending_.optional, false),
                        .any = std::exchange(pending_.any, false),
                        .outputValue = word.outputValue,
                        .totalValue = word.totalValue};
        if (word.totalValue) operand.slot = AddStatistics(word.term, false);
        if (word.outputValue) request_.writesOutput = true;
        tokens_.Skip();
        return operand;
    }

    // Passes an operator or keyword, and the keywords behind it. Null, and the request has failed, when no word
    // follows.
    const Word* ExpectWordBehind(std::string_view message = strings::kCommandError) {
        // Kept from before the skip, so that the error points at the operator or keyword that
        // lacks its word.
        const size_t position = tokens_.Position();
        tokens_.Skip();
        ReadCommands();
        if (!tokens_.PeekWord()) tokens_.Fail(message, position);
        return tokens_.PeekWord();
    }

    void MakeNumeric(Operand& operand, const Word& word) {
        // The order matters: "?" is the stored value, then come numbers, and whatever is left is a
        // term whose value is read from the document.
        if (word.written == kStoredValue) {
            operand.kind = Operand::kStoredValue;
        } else if (IsNumberTerm(word.written, syntax_.numbers.decimalSeparator, time_)) {
            // It would compare as 0.
            if (!time_ && IsPastDoubleRange(word.written, syntax_.numbers))
                tokens_.Fail(strings::kCommandError, operand.position);
            operand.kind = Operand::kNumber;
            operand.number = time_ ? ParseTime(word.written) : ParseFieldNumber(word.written, syntax_.numbers);
        } else if (operand.term.bFieldMode == FieldMode::kNone) {
            // A term without a field mode has its value directly behind the hit, up to the end of
            // the word. One that has a mode keeps it.
            MakeFieldTerm(operand.term, FieldMode::kGlued);
        }
    }

    Calculation ParseCalculation(Calculation calculation) {
        // Operations are collected from left to right as written, with no precedence applied here.
        // The first operand is already in `calculation`.
        while (const std::optional<Operator> op = tokens_.PeekOperator()) {
            const Word* word = ExpectWordBehind();
            if (!word) break;
            Operand operand = ReadOperand();
            MakeNumeric(operand, *word);
            calculation.operations.push_back({*op, std::move(operand)});
        }
        // MakeNumeric needs time_ for every operand, so it is cleared only behind the last one.
        // Clearing it before the arrow leaves a TIME read behind the arrow for the next
        // comparison.
        calculation.time = std::exchange(time_, false);
        if (tokens_.IsArrow()) ParseTarget(calculation);

        // Arithmetic on a field goes through the whole file at once, even when its results are assigned.
        const auto* first = std::get_if<Operand>(&calculation.first);
        const bool onField = first && first->term.bFieldMode == FieldMode::kField;
        if (calculation.HasResult() && (!calculation.target || onField)) request_.writesOutput = true;
        return calculation;
    }

    void ParseTarget(Calculation& calculation) {
        // The arrow's position is kept for the error about a calculation that has no result to
        // assign.
        const size_t arrow = tokens_.Position();
        const Word* word = ExpectWordBehind(strings::kInvalidAssignment);
        if (!word) return;
        calculation.target = ReadOperand();
        if (word->written == kStoredValue) calculation.target->kind = Operand::kStoredValue;
        if (!calculation.HasResult()) tokens_.Fail(strings::kInvalidAssignment, arrow);
    }

    Condition::Test ParseDateTest(const DateSyntax& dateSyntax) {
        calendar_ = false;
        // No ReadOperand runs for a date, so ANY is taken out of pending_ here.
        auto test = ParseDateTerm(tokens_, dateSyntax, std::exchange(pending_.any, false));
        if (const auto* comparison = std::get_if<DateTest>(&test)) return *comparison;
        // A date term that turns out to be a calculation goes on like any other, with further
        // operators and a target.
        return ParseCalculation(std::get<Calculation>(test));
    }

    Condition::Test ParseAssignment(const Word& word, Operand operand) {
        Replacement replacement{word.term};
        if (word.term.IsPhrase()) replacement.target = MakeWordTerm(word.written);
        tokens_.Skip();
        // An arrow that ends the request is valid and gives a replacement without a value.
        // Keywords behind the arrow with no word after them are an error.
        if (tokens_.AtEnd()) return replacement;

        ReadCommands();
        const Word* value = tokens_.PeekWord();
        if (!value) {
            tokens_.Fail(strings::kInvalidAssignment, operand.position);
            return replacement;
        }
        tokens_.Skip();
        MakeNumeric(operand, word);
        // A number assigned to "?" sets the stored value and replaces no text: 5 assigned to "?"
        // stores 5.
        if (value->written == kStoredValue && operand.kind == Operand::kNumber) return StoreNumber{operand.number};
        replacement.value = value->bracketed ? WithoutOuterStars(value->written) : value->written;
        return replacement;
    }

    ContextTest ParseContextTest(std::optional<Term> other) {
        const Command& command = *tokens_.PeekCommand();
        tokens_.Skip();
        // SHOW always writes output, VICINITY only when its context asks for it.
        if (!other || command.context.output) request_.writesOutput = true;
        return {command.context, command.term, std::move(other)};
    }

    // Only looks ahead. A NOT without IN directly behind it belongs to the next condition, as in
    // "a {NOT} b".
    bool InFollows() const {
        return tokens_.IsKeyword(Keyword::kIn) ||
               (tokens_.IsKeyword(Keyword::kNot) && tokens_.IsKeyword(Keyword::kIn, 1));
    }

    // NOT in front of the word, or between IN and the field, turns the whole test round: it then holds wherever the
    // word is not in the field, a document without the field included. NOT written just in front of IN asks for the
    // word outside the field instead: the word and the field are both there, and the field does not hold the word.
    InFieldTest ParseInField(const Term& inner, Condition& condition) {
        const bool outside = tokens_.Take(Keyword::kNot);
        InFieldTest test{.inner = inner};
        if (const Word* field = ExpectWordBehind()) test.field = field->term;
        tokens_.Skip();
        // ParseCondition has emptied pending_.negated, so a NOT found here was read by
        // ExpectWordBehind between IN and the field.
        if (pending_.negated) condition.negated = true;
        // A test that is turned round as a whole takes precedence over `outside`.
        test.outside = outside && !condition.negated;
        return test;
    }

    ParsedRequest& request_;
    const RequestSyntax& syntax_;
    TokenStream tokens_;
    // In ascending order, with the last condition at the back.
    std::vector<size_t> conditions_;  // their steps
    Modifiers pending_;
    bool calendar_ = false, time_ = false;  // these two wait for the next comparison
};

}  // namespace

// The term whose text this condition outputs, or null when it outputs none. It points into the
// condition and lives no longer than that.
const Term* Condition::OutputTerm() const {
    if (IsShow(*this)) return &std::get<ContextTest>(test).anchor;
    const auto* field = std::get_if<TermTest>(&test);
    return field && field->outputsField ? &field->operand.term : nullptr;
}

ParsedRequest ParseRequest(std::string_view request, const RequestSyntax& syntax) {
    ParsedRequest parsed;
    ExpandRecordText(parsed.text, request);
    // Trimmed only for the comparison, so " * " also means all live documents. These short forms
    // run no parser and leave no steps. In a literal request they are ordinary text.
    const std::string_view whole = TrimExtent(parsed.text, {0, parsed.text.size()}).In(parsed.text);
    if (!syntax.literal && (whole == "*" || whole == ":")) parsed.scope = ParsedRequest::kAllLive;
    else if (!syntax.literal && whole == ".") parsed.scope = ParsedRequest::kAllDeleted;
    else Parser(parsed, syntax).Parse();
    return parsed;
}

}  // namespace search
