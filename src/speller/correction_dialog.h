#pragma once

#include <string_view>

#include "speller/entry_points.h"

// Offers the result's suggestions for the word, and puts the user's answer into its flags and replacement.
void RunCorrectionDialog(Window parent, std::string_view word, SPELLRESULT& result);
