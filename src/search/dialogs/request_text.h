#pragma once

#include <array>
#include <string>
#include <string_view>

// The small pieces that the dialogs' requests are made of. Nothing here touches a window or a file.
namespace query {

// ---- Operators between elements

enum class Joint { kNone, kAnd, kOr };

struct JoinedTerm {
    std::string term;
    Joint joint = Joint::kNone;
    bool negated = false;

    std::string Prefix() const;  // "{AND} {NOT} " at the most
    std::string Text() const { return Prefix() + term; }
};

JoinedTerm CopyElementTerm(std::string_view row);

// ---- Words, phrases and prompts

// What the user has entered in one box. The text of a prompt is its label, and behind a "]" its default.
struct Operand {
    std::string text;
    bool prompted = false;
    bool operator==(const Operand&) const = default;
};

constexpr std::string_view kPromptOpening = "\"\"";

std::string AsPrompt(std::string_view text);

// In brackets, with `after` behind them, when it holds a blank; else as it is.
std::string AsPhrase(std::string_view text, std::string_view after = {});

// A single character stands for itself, whatever it is.
std::string FormatOperand(const Operand& operand);

// ---- Comparisons

constexpr std::string_view kLess = " <  ", kAtMost = " <= ", kEqual = " =  ", kAtLeast = " >= ", kGreater = " >  ",
                           kUnequal = " <> ";
inline constexpr std::array kComparisons{kLess, kAtMost, kEqual, kAtLeast, kGreater, kUnequal};

// ---- Reading. Each takes what it has read off the front of `text`.

bool Take(std::string_view& text, std::string_view prefix);
void TakeBlanks(std::string_view& text);

// Up to the first of the `stops`, which stays; all of the text when it has none.
std::string_view TakeUntil(std::string_view& text, std::string_view stops);

// A prompt, a phrase, or else the text up to one of the `stops`.
Operand TakeOperand(std::string_view& text, std::string_view stops);

// One of kComparisons, however many blanks stand around it; the first when there is none.
std::string_view TakeComparison(std::string_view& text);

}  // namespace query
