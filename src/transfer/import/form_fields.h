#pragma once

#include <string>
#include <vector>

// The file's entry form as a list of fields. No routine moves the current document.

// Its lines, each ended by a line feed. Empty without a form.
std::string ReadFormText();

// Each with its field character, in the form's order. Empty without a form.
std::vector<std::string> ReadFormFieldNames();

enum class FormChange { kReplace, kAppend };

// Stores a form with a line for each name. False when the store was refused, which has been reported.
bool StoreFormFields(const std::vector<std::string>& names, FormChange change = FormChange::kReplace);
