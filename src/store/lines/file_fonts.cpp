/*
 * Keeps doc.fileFonts in step with the font table stored in the file, and translates between
 * positions in it and installed fonts. Loading parses fixed-size entries and looks each face up by
 * name; writing appends the whole table to the file and points the header at it. In a shared file
 * AddFileFont reloads, extends and writes the table under one FileUpdate, since an index it hands
 * out must match what is stored.
 */
#include "store/lines/file_fonts.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/scoped.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/file/block_io.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

constexpr size_t kFaceSize = 32;
constexpr uint8_t kFixedPitch = 1, kVariablePitch = 2;
constexpr int kFamilyShift = 4;
constexpr uint8_t kAnsiCharSet = 0, kSymbolCharSet = 2;

FileFontEntry EntryFor(int installed) {
    const FontTableEntry& font = GetFontEntry(installed);
    // Pitch fills the low bits and the family those from bit 4 up: family value 2 with a fixed
    // pitch gives 2 << 4 | 1 = 0x21.
    const int pitch = font.fixedPitch ? kFixedPitch : kVariablePitch;
    return {.installed = installed,
            .face = font.name,
            .pitchAndFamily = static_cast<uint8_t>(static_cast<int>(font.family) << kFamilyShift | pitch),
            .charSet = font.symbol ? kSymbolCharSet : kAnsiCharSet};
}

// A face is installed once, so its name alone decides; machines differ in what they say of its family.
FileFontEntry ParseEntry(ByteReader& in) {
    FileFontEntry entry;
    in.Skip(1);  // its index on the machine that stored it
    entry.face = in.FixedText(kFaceSize);
    entry.pitchAndFamily = in.U8();
    entry.charSet = in.U8();
    const std::optional<int> installed = FindInstalledFont(entry.face);
    entry.installed = installed.value_or(defaultCharFormat.font);
    entry.substituted = !installed;
    return entry;
}

// Substituted entries are passed over: their installed font is just the default standing in, and a
// match would store default text under another face's name.
std::optional<int> FindFileFont(int installed) {
    const auto found = std::ranges::find_if(
        doc.fileFonts, [&](const FileFontEntry& entry) { return entry.installed == installed && !entry.substituted; });
    if (found == doc.fileFonts.end()) return {};
    return static_cast<int>(found - doc.fileFonts.begin());
}

int FindOrAppend(int installed) {
    if (const std::optional<int> index = FindFileFont(installed)) return *index;
    // A full table gives index 0, so the text takes the first entry's font.
    if (doc.fileFonts.size() >= kMaxFileFonts) return 0;
    doc.fileFonts.push_back(EntryFor(installed));
    return static_cast<int>(doc.fileFonts.size()) - 1;
}

// A table as a file holds it.
std::string FormatFileFontTable(std::span<const FileFontEntry> fonts) {
    std::string table;
    for (const FileFontEntry& entry : fonts) {
        table += static_cast<char>(entry.installed);
        AppendFixedText(table, entry.face, kFaceSize);
        table += {static_cast<char>(entry.pitchAndFamily), static_cast<char>(entry.charSet)};
    }
    return table;
}

}  // namespace

void LoadFileFontTable() {
    if (doc.header.fontTable < kFileHeaderSize || doc.header.fontTableSize == 0) return;
    std::string table(std::min<size_t>(doc.header.fontTableSize, kMaxFileFonts * kFileFontEntrySize), '\0');
    const size_t wanted = table.size();
    // After a short read the whole entries are still used: of 80 bytes, two entries of 35 are
    // parsed and the last 10 ignored.
    table.resize(ReadFileBlock(doc.header.fontTable, table));

    doc.fileFonts.clear();
    for (ByteReader in(table); in.Remaining() >= kFileFontEntrySize;) doc.fileFonts.push_back(ParseEntry(in));
    if (table.size() < wanted) AskPackAfterFileError();
}

uint64_t UnstoredFontBytes() {
    const size_t size = doc.fileFonts.size() * kFileFontEntrySize;
    // The table is appended anew, so its full size counts, not the growth: three entries against
    // 70 stored bytes give 105.
    return size > doc.header.fontTableSize || doc.header.fontTable == 0 ? size : 0;
}

bool WriteFileFontTable() {
    if (UnstoredFontBytes() == 0) return true;
    FileUpdate update;
    if (!update) return false;
    const std::string table = FormatFileFontTable(doc.fileFonts);
    doc.header.fontTable = AppendFileBlock(table);
    doc.header.fontTableSize = static_cast<uint32_t>(table.size());
    update.Commit();
    return true;
}

std::optional<int> AddFileFont(int installed) {
    if (!doc.fSharedOpen || doc.fReadOnly || FindFileFont(installed)) return FindOrAppend(installed);

    // Other stations add fonts too, so the index is only known under the lock.
    FileUpdate update;
    if (!update) return {};
    // LoadFileFontTable returns early when the header names no table, and would then leave the old
    // entries in place.
    doc.fileFonts.clear();
    LoadFileFontTable();
    const std::vector<FileFontEntry> stored = doc.fileFonts;
    bool committed = false;
    OnExit forgetUnstored([&] {
        if (!committed) doc.fileFonts = stored;
    });
    // If another station has stored this font in the meantime, its entry is found here and the
    // write below adds nothing.
    const int index = FindOrAppend(installed);
    WriteFileFontTable();
    update.Commit();
    committed = true;
    return index;
}

int MapFileFont(int index) { return index < std::ssize(doc.fileFonts) ? doc.fileFonts[index].installed : index; }
