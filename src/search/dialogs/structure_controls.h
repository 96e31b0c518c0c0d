#pragma once

#include "platform/message.h"
#include "search/dialogs/elements.h"

// The quantity, unit and direction of the Show and Proximity dialogs.
namespace query {

constexpr int kMaxQuantityDigits = 2;

struct StructureControls {
    int quantityLabel, quantity;
    int firstUnit;  // the ids of the words, lines, sentences and paragraphs buttons follow each other
    int directionGroup;
    int firstDirection;  // so those of before, either side, after and containing
};

// Sets the controls, and greys those that make no sense with the rest.
void ShowStructure(Window dialog, const StructureControls& controls, const Structure& structure);

// Takes over what the user did to one of the controls. False for any other message.
bool HandleStructureControls(Window dialog, const Message& message, const StructureControls& controls,
                             Structure& structure);

// Turns to the document's first unit, or back.
void ChooseFirstStructure(Structure& structure, bool first);

}  // namespace query
