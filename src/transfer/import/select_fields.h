#pragma once

#include <vector>

#include "editor/window/field_recognition.h"
#include "platform/message.h"

// Select Fields for Automatic Field Recognition: makes an entry form of the fields that the user picks, and starts
// editing it. False when none was made.
bool SelectFieldsForEntryForm(Window owner, const std::vector<FieldNameCount>& fields);
