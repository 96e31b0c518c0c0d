#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/message.h"

// The dialogs that each build one element of a request. They run nothing.
namespace query {

// The element of each kind that was made or loaded last. All dialogs but the one for a word open on theirs.
inline std::string szWordElement, szFieldElement, szPromptElement;
inline std::string NumericRequestText, ProximityRequestText, DateRequestText;

// Each is true after OK, when it has left its element above.
bool RunWordDialog(Window owner);
bool RunInFieldDialog(Window owner);
bool RunPromptDialog(Window owner);
bool RunNumericDialog(Window owner);
bool RunProximityDialog(Window owner);
bool RunSingleDateDialog(Window owner);
bool RunDateRangeDialog(Window owner);
bool RunDateComparisonDialog(Window owner);
bool RunDateChooser(Window owner);  // any of the three before

// The Prompt dialog for one value of another dialog. The texts are without their quotes; nothing after Cancel.
enum class PromptFor { kText, kDate };
std::optional<std::string> EditPrompt(Window owner, std::string_view text, PromptFor value);

// After a click on the check box that makes a prompt of a combo box's text. Cancel unchecks it again.
void OnPromptBoxClicked(Window dialog, int checkBox, int combo);

}  // namespace query
