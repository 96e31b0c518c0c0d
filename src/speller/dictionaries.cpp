/*
 * Opens the spelling dictionary and tells whether a word is in it. OpenDictionaries loads the
 * index and the word lists whole but leaves the main dictionary's blocks on disk; LoadBlock reads
 * a block into its cell when a lookup first needs it and keeps it there. That is why lookups in
 * the main dictionary change Dictionaries and can fail, while FindInWordLists works on memory
 * alone. Changes to the user's entries reach the disk through SaveUserDict, and only while
 * `changed` is set.
 */
#include "speller/dictionaries.h"

#include <algorithm>
#include <iterator>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/system.h"
#include "speller/strings.h"

namespace {

constexpr char kDataFile[] = "dict.d";
constexpr char kIndexFile[] = "dict.i";
constexpr char kUserFile[] = "dict.u";
constexpr size_t kLargestWordList = 32000;

struct WordListFile {
    const char *name, *cannotOpen, *tooLarge, *cannotRead;
};

constexpr WordListFile kApplicationList{"dict.app", strings::kCannotOpenApplication, strings::kApplicationTooLarge,
                                        strings::kCannotReadApplication};
constexpr WordListFile kSmallWordList{"dict.s", strings::kCannotOpenSmallWords, strings::kSmallWordsTooLarge,
                                      strings::kCannotReadSmallWords};

bool Fail(const char* text) {
    MessageBox({}, text, {});
    return false;
}

// Whatever the case of its name; as it is spelled here when there is no such file.
Path FileIn(const Path& directory, const char* name) {
    const std::vector<Path> found = ListFiles(directory, name);
    return found.empty() ? directory / name : found.front();
}

// The first place with a data file wins: start directory, program directory, then the search path.
// The other files are not looked for here, so a place that lacks its index makes opening fail
// instead of passing the search on.
std::optional<Path> FindDictionaryFiles() {
    std::vector<Path> places{StartDirectory(), ProgramDirectory()};
    std::ranges::copy(SearchPath(), std::back_inserter(places));
    const auto found =
        std::ranges::find_if(places, [](const Path& place) { return FileExists(FileIn(place, kDataFile)); });
    return found == places.end() ? std::optional<Path>() : *found;
}

// The file holds whole columns, not records: with 784 cells, 3136 bytes of offsets, then 1568 of
// sizes and 1568 of break offsets. Checking after each column lets the message name the one that
// was short.
bool ReadIndex(const Path& directory, DictIndex& index) {
    const std::optional<std::string> bytes = ReadWholeFile(FileIn(directory, kIndexFile));
    if (!bytes) return Fail(strings::kCannotOpenIndex);
    ByteReader reader(*bytes);
    for (DictCell& cell : index) cell.offset = reader.U32();
    if (!reader.Ok()) return Fail(strings::kShortOffsets);
    for (DictCell& cell : index) cell.size = reader.U16();
    if (!reader.Ok()) return Fail(strings::kShortSizes);
    // Held to the block's size, because FindInMainDictionary cuts the block there and substr
    // throws beyond the end. A break of 600 in a block of 500 becomes 500, which leaves the second
    // part empty.
    for (DictCell& cell : index) cell.breakOffset = std::min(reader.U16(), cell.size);
    return reader.Ok() || Fail(strings::kShortBreaks);
}

bool ReadWordList(const Path& directory, const WordListFile& list, std::string& words) {
    const File file = File::Open(FileIn(directory, list.name), Access::kRead);
    if (!file) return Fail(list.cannotOpen);
    // Tested before the buffer is sized; a list of exactly 32000 bytes still passes.
    if (file.Size() > kLargestWordList) return Fail(list.tooLarge);
    words.resize(file.Size());
    return file.ReadAt(0, words) == words.size() || Fail(list.cannotRead);
}

// A user without words of their own starts from those beside the dictionary. A file of theirs that cannot be read is
// never written over.
bool OpenUserDict(const Path& directory, UserDictionary& user) {
    const std::optional<UserDictionary> own = LoadUserDict(FileIn(SettingsDirectory(), kUserFile));
    const std::optional<UserDictionary> loaded =
        own && !own->entries.empty() ? own : LoadUserDict(FileIn(directory, kUserFile));
    if (!loaded) return false;
    user = *loaded;
    // Entries that came from beside the dictionary are from now on saved to the user's own file.
    if (own) user.path = own->path;
    return true;
}

// The cell receives its block only after a complete read, so a failure leaves it unloaded and a
// later lookup tries again.
bool ReadBlock(const Path& dataFile, DictCell& cell) {
    const File file = File::Open(dataFile, Access::kRead);
    if (!file) return Fail(strings::kCannotOpenData);
    if (cell.offset > file.Size()) return Fail(strings::kCannotPosition);
    std::string block(cell.size, '\0');
    if (file.ReadAt(cell.offset, block) != block.size()) return Fail(strings::kCannotReadData);
    cell.block = std::move(block);
    return true;
}

}  // namespace

std::optional<Dictionaries> OpenDictionaries() {
    const std::optional<Path> directory = FindDictionaryFiles();
    Dictionaries opened;
    // The chain stops at the first failure, so the user sees one message, and `directory` is
    // dereferenced only once it is known to hold a path.
    const bool ready = (directory || Fail(strings::kCannotLocate)) && ReadIndex(*directory, opened.index) &&
                       ReadWordList(*directory, kApplicationList, opened.applicationWords) &&
                       ReadWordList(*directory, kSmallWordList, opened.smallWords) &&
                       OpenUserDict(*directory, opened.user);
    if (!ready) return std::nullopt;
    opened.dataFile = FileIn(*directory, kDataFile);
    return opened;
}

std::optional<UserDictionary> LoadUserDict(const Path& path) {
    // An absent file gives empty entries; one that exists but cannot be read gives nothing, and so
    // a message.
    const std::optional<std::string> entries = FileExists(path) ? ReadWholeFile(path) : std::string();
    if (entries) return UserDictionary{path, *entries};
    Fail(strings::kCannotReadUser);
    return std::nullopt;
}

// `changed` is cleared only after a successful commit, so after a failure the next call tries
// again.
void SaveUserDict(UserDictionary& user) {
    if (!user.changed) return;
    FileReplacement replacement(user.path);
    if (!replacement.file()) Fail(strings::kCannotCreateUser);
    else if (!replacement.file().WriteAt(0, user.entries) || !replacement.Commit()) Fail(strings::kCannotWriteUser);
    else user.changed = false;
}

bool FindInWordLists(const Dictionaries& dictionaries, std::string_view word) {
    // Short words stand between commas, so "an" is sought as ",an," and does not match inside a
    // longer entry.
    if (word.size() <= dict::kCellLetters && Contains(dictionaries.smallWords, ',' + std::string(word) + ','))
        return true;
    // The capital and the comma bound the entry: "ark" is sought as "Ark,", which "Park," does not
    // contain.
    const std::string entry = dict::ListEntry(word);
    return Contains(dictionaries.applicationWords, entry) || Contains(dictionaries.user.entries, entry);
}

std::optional<std::string_view> LoadBlock(Dictionaries& dictionaries, int cell) {
    DictCell& wanted = dictionaries.index[cell];
    // A length that differs from the index means the block is not loaded yet. A cell of size 0
    // matches from the start and is never read. The view returned points into the cell, so it
    // lasts only as long as the block there.
    if (wanted.block.size() != wanted.size && !ReadBlock(dictionaries.dataFile, wanted)) return std::nullopt;
    return wanted.block;
}

// Takes "house" to the cell of "ho", 7 * 28 + 15 = 211, and looks for "use" in its block. A block
// that cannot be read gives kFailed, so callers can tell that from a word that is absent.
Lookup FindInMainDictionary(Dictionaries& dictionaries, std::string_view word) {
    const std::optional<int> cell = dict::CellOf(word[0], word[1]);
    if (!cell) return Lookup::kAbsent;
    std::optional<std::string_view> range = LoadBlock(dictionaries, *cell);
    if (!range) return Lookup::kFailed;

    const std::string_view rest = word.substr(dict::kCellLetters);
    const bool ordered = rest.front() != '\'';  // words with an apostrophe in third place stand anywhere
    const size_t breakOffset = dictionaries.index[*cell].breakOffset;
    // 'u' is not below 'n', so "use" is sought from the break offset on; 'n' itself belongs to
    // that part too. With an apostrophe the whole block is searched.
    if (ordered) range = rest.front() < dict::kBreakLetter ? range->substr(0, breakOffset) : range->substr(breakOffset);

    bool found = false;
    // The scan ends at a match or, in an ordered range, at the first candidate with a later first
    // letter: for "use", one that starts with 'v'.
    dict::ScanBlock(*range, rest, [&](std::string_view candidate) {
        found = candidate == rest;
        return !found && !(ordered && rest.front() < candidate.front());
    });
    return found ? Lookup::kFound : Lookup::kAbsent;
}
