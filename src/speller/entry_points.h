#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/library.h"
#include "platform/message.h"

constexpr char kSpellLibrary[] = "KV_SPELL.so";

// What the spelling library exports. Clients fetch these by name. There is one engine in the process; the first call
// that needs the dictionaries opens them, and tells the user itself when that fails.

enum SpellFlag : unsigned {
    kSpellIgnored = 0x01,
    kSpellChanged = 0x02,  // to the selected suggestion, or as the history says
    kSpellDialogShown = 0x04,
    kSpellTooLong = 0x08,
    kSpellFailed = 0x10,
    kSpellCancelled = 0x20,
    kSpellAdded = 0x40,
    kSpellRetyped = 0x80,  // changed to other text than the selected suggestion
};

enum SpellOption : unsigned { kSpellQuietly = 0, kSpellWithDialog = 1, kSpellWithBeep = 2 };

struct SPELLRESULT {
    unsigned flags = 0;
    std::string replacement;
    std::vector<std::string> suggestions;  // at most 12, the best first
};

// The correction dialog sends its parent these commands. It repeats the first, whose Message::other is the dialog, for
// as long as the answer is 1.
constexpr int kSpellPlaceDialog = 6543;
constexpr int kSpellShowHelp = 12345;

// Checks a word as it stands in the text. True when it is accepted.
LIBRARY_EXPORT bool SPELLWORD(std::string_view word, unsigned options, Window parent, SPELLRESULT& result);

// Looks up a word in lower case: 1 found, 0 not found, -1 failure. The suggestions go into the last result.
LIBRARY_EXPORT int SPELLDICT(std::string_view word, bool suggest);

LIBRARY_EXPORT void STLOADRESULT(SPELLRESULT& result);

// The next word from `position`, which is left behind it; empty when there is none.
LIBRARY_EXPORT void STPARSELINE(std::string_view line, std::string_view& word, int& position);

// Forgets the words that were ignored or replaced. False when the dictionaries cannot be opened.
LIBRARY_EXPORT bool STCLEARHIST();

// Has a word in lower case pass until the history is cleared. False while the dictionaries are not open.
LIBRARY_EXPORT bool TOSPELLIGNOREDLIST(std::string_view word);

// Tells the user dictionary's path and writes the dictionary back, which nothing else does. With another path it then
// goes on with that file, and the result is whether that held words.
LIBRARY_EXPORT bool STRESETUSERDICT(const Path* newPath, Path* currentPath);

LIBRARY_EXPORT bool STCORRECTION(Window dialog, const Message& message);
