#pragma once

#include <string>
#include <vector>

#include "editor/window/field_recognition.h"
#include "platform/message.h"

// The Select Fields dialog.

// For Automatic Field Recognition: makes an entry form of the fields that the user picks, and shows the file's first
// document. False when none was made.
bool SelectFieldsForEntryForm(Window owner, const std::vector<FieldNameCount>& fields);

// For an export: the entry form's fields that the user picks, in that order. Empty when cancelled, or as below.
std::vector<std::string> SelectFormFields(Window owner);

// All of the entry form's fields, each once and with its field character. When there are none the user is told so.
std::vector<std::string> RequireFormFields();
