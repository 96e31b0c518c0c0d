/*
 * Keeps a Structure and the controls for its quantity, unit and direction in step.
 * HandleStructureControls writes a click or an edit into the structure, and after a click
 * ShowStructure sets all the controls anew from it. ChooseFirstStructure changes the structure
 * alone, so its caller has to call ShowStructure for the change to be seen.
 */
#include "search/dialogs/structure_controls.h"

#include <algorithm>
#include <array>

#include "search/dialogs/dialog_parts.h"

namespace query {
namespace {

// The order here must be that of the button ids in the dialogs, as a choice's place is added to
// the first id: with a first id of 500, kSentences is 502.
constexpr std::array kUnits{Structure::kWords, Structure::kLines, Structure::kSentences, Structure::kParagraphs};
constexpr std::array kDirections{Structure::kBefore, Structure::kEitherSide, Structure::kAfter, Structure::kContaining};

// The choice must be in the array; one that is missing would give the id just past the group.
template <class Choices>
int ButtonOf(const Choices& choices, int firstButton, typename Choices::value_type choice) {
    return firstButton + (std::ranges::find(choices, choice) - choices.begin());
}

template <class Choices>
std::optional<typename Choices::value_type> Clicked(const Message& message, const Choices& choices, int firstButton) {
    for (const auto choice : choices)
        if (message.IsCommand(ButtonOf(choices, firstButton, choice))) return choice;
    return std::nullopt;
}

}  // namespace

void ShowStructure(Window dialog, const StructureControls& controls, const Structure& structure) {
    // With the first unit chosen, the direction is kept in the structure but has no effect, and
    // its button is shown unchecked.
    const bool containing = !structure.first && structure.direction == Structure::kContaining;
    const bool counted = !structure.first && !containing;

    SetChecked(dialog, ButtonOf(kUnits, controls.firstUnit, structure.unit));
    SetChecked(dialog, ButtonOf(kDirections, controls.firstDirection, structure.direction), !structure.first);
    SetText(dialog, controls.quantity, counted ? std::to_string(structure.quantity) : "");

    Enable(dialog, controls.quantityLabel, counted);
    Enable(dialog, controls.quantity, counted);
    Enable(dialog, controls.directionGroup, !structure.first);
    // A word cannot contain another.
    Enable(dialog, ButtonOf(kUnits, controls.firstUnit, Structure::kWords), !containing);
    Enable(dialog, ButtonOf(kDirections, controls.firstDirection, Structure::kContaining),
           structure.unit != Structure::kWords);
}

bool HandleStructureControls(Window dialog, const Message& message, const StructureControls& controls,
                             Structure& structure) {
    if (IsEdit(message, controls.quantity)) {
        TakeBackNonDigits(dialog, controls.quantity);
        // An emptied field leaves the last quantity in place instead of storing 0.
        if (HasText(dialog, controls.quantity)) structure.quantity = GetInt(dialog, controls.quantity);
        return true;
    }
    if (const auto unit = Clicked(message, kUnits, controls.firstUnit)) {
        structure.unit = *unit;
    } else if (const auto direction = Clicked(message, kDirections, controls.firstDirection)) {
        structure.direction = *direction;
        // Containing takes no quantity, so it stores 0, and any other direction then starts again
        // at 1. A 5 stays 5 from before to after, but is lost on a detour through containing.
        structure.quantity = *direction == Structure::kContaining ? 0 : std::max(structure.quantity, 1);
    } else {
        return false;
    }
    ShowStructure(dialog, controls, structure);
    return true;
}

// While first is set, words can be picked although the direction is still kContaining. Turning
// first off would bring back that impossible pair, so the unit becomes lines. The output flag is
// cleared on the way in and not restored on the way back.
void ChooseFirstStructure(Structure& structure, bool first) {
    structure.first = first;
    if (first) structure.output = false;
    else if (structure.direction == Structure::kContaining && structure.unit == Structure::kWords)
        structure.unit = Structure::kLines;
}

}  // namespace query
