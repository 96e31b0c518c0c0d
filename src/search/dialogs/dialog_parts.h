#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "search/dialogs/request_text.h"

// What the search dialogs do alike.
namespace query {

// Runs a dialog whose procedure has a state of its own. True after OK.
template <class State>
bool RunDialog(const DialogTemplate& layout, Window owner, bool (*procedure)(Window, const Message&, State&),
               State state = {}) {
    return DialogBox(layout, owner,
                     [&](Window dialog, const Message& message) { return procedure(dialog, message, state); });
}

// OK, Cancel and Help; here OK has a mnemonic.
Node ClosingButtons(int helpButton);

// Only a stored report can prompt for values when it runs. Some dialogs count a mail merge as one.
bool IsDefiningReport();
bool IsDefiningReportOrMerge();

// Whether the control's text was typed, set, or chosen from its list.
bool IsEdit(const Message& message, int control);
bool HasText(Window dialog, int control);

// Beeps, explains in an information box what the control needs, and puts the focus there.
void AskToCorrect(Window dialog, int control, std::string_view text);

// The control's text, to its first `characters` (TakeTypedText); nothing, after the `complaint`, when it is empty, and
// after a refusal when it would be misread as a request.
std::optional<std::string> RequireText(Window dialog, int control, std::string_view complaint,
                                       size_t characters = std::string::npos);

// Takes the characters that may not stand at their place out of an edit, with a beep. True when there were any.
bool TakeBackCharacters(Window dialog, int control, const std::function<bool(char, size_t place)>& isAllowed);
void TakeBackNonDigits(Window dialog, int control);

// For a field name that is being typed: takes its blanks out, and says why.
void TakeBackBlanks(Window dialog, int control);

// For a box that holds a field name or, while `prompted`, the prompt for one. A name that is chosen or typed ends that.
void WatchFieldBox(Window dialog, const Message& message, int control, bool& prompted);

// The field name without trailing blanks; nothing, after a complaint, when it is none or has a character that
// document text cannot hold.
std::optional<std::string> AcceptFieldName(Window dialog, int control);
std::optional<std::string> RequireFieldName(Window dialog, int control);  // with a complaint of its own for no text
std::optional<Operand> AcceptFieldOrPrompt(Window dialog, int control, bool prompted);

// Puts it into a combo box, without a notice; for an empty one, the first row.
void ShowOperand(Window dialog, int combo, const Operand& operand);

// A prompt with its default may be longer than what can be typed into the control otherwise.
void MakeRoomForPrompt(Window dialog, int control);

// The list of kComparisons.
Node ComparisonList(int id);
void FillComparisons(Window dialog, int list, std::string_view selected);
std::string_view GetComparison(Window dialog, int list);

}  // namespace query
