#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speller/dictionaries.h"

// Searches the main dictionary for words like one of at least three letters, in lower case, which may yet be found.
Lookup GatherSuggestions(Dictionaries& dictionaries, std::string_view word, std::vector<std::string>& suggestions);

// The word in lower case, without a possessive ending.
std::string PlainForm(std::string_view word);

// The text with the model's capitals and possessive ending.
std::string MatchCase(std::string text, std::string_view model);
