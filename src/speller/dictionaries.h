#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"
#include "speller/dictionary_format.h"

// The dictionary files. Words are in lower case. Every failure has been shown to the user when it is returned.

enum class Lookup { kFailed = -1, kAbsent = 0, kFound = 1 };

struct DictCell {
    uint32_t offset = 0;
    uint16_t size = 0, breakOffset = 0;
    std::string block;  // read when it is first needed
};

using DictIndex = std::array<DictCell, dict::kCells>;

struct UserDictionary {
    Path path;
    std::string entries;
    bool changed = false;
};

struct Dictionaries {
    Path dataFile;
    DictIndex index;
    std::string applicationWords, smallWords;
    UserDictionary user;
};

std::optional<Dictionaries> OpenDictionaries();

// A file that is absent gives an empty dictionary.
std::optional<UserDictionary> LoadUserDict(const Path& path);
void SaveUserDict(UserDictionary& user);

bool FindInWordLists(const Dictionaries& dictionaries, std::string_view word);

std::optional<std::string_view> LoadBlock(Dictionaries& dictionaries, int cell);

// For a word of at least three letters.
Lookup FindInMainDictionary(Dictionaries& dictionaries, std::string_view word);
