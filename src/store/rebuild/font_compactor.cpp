/*
 * Keeps a flag for each entry of the current font table, sets it for the fonts that trailers name,
 * and at the end writes the flagged entries closed up. MarkFont must see a group before it is
 * written, and NoteGroups must learn where it went, or its index could not be put right.
 */
#include "store/rebuild/font_compactor.h"

#include <algorithm>

#include "base/bytes.h"
#include "store/file/block_io.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"
#include "store/rebuild/strings.h"

namespace rebuild {

FontCompactor::FontCompactor(OutputFile& output, DamageLog& log) : output_(output), log_(log) {
    if (doc.header.fontTable < kFileHeaderSize) return;
    table_.resize(std::min<size_t>(doc.header.fontTableSize, kMaxFileFonts * kFileFontEntrySize));
    // Cuts the table to what could be read. A partial entry at the end gets no flag, so a font
    // that names it counts as damage.
    table_.resize(ReadFileBlock(doc.header.fontTable, table_));
    used_.resize(table_.size() / kFileFontEntrySize);
}

void FontCompactor::MarkFont(TrailerGroup& group) {
    if (!group.font) return;
    if (*group.font < used_.size()) {
        used_[*group.font] = true;
    } else {
        group.font.reset();
        log_.LogDamage(strings::kInvalidFormat);
    }
}

std::string_view FontCompactor::Entry(size_t index) const {
    return std::string_view(table_).substr(index * kFileFontEntrySize, kFileFontEntrySize);
}

void FontCompactor::MarkDefaultFont(const FileHeader& header) {
    constexpr size_t kCandidates = 2, kFaceOffset = 1;
    // Only the first two entries are candidates. The first whose face matches the header's is
    // kept, even if no trailer uses it.
    for (size_t index = 0; index < std::min(kCandidates, used_.size()); ++index) {
        if (UpToNul(Entry(index).substr(kFaceOffset)) != header.FontFace()) continue;
        used_[index] = true;
        return;
    }
}

void FontCompactor::CompactFontTable(FileHeader& header) {
    MarkDefaultFont(header);
    std::string compacted;
    FontMap map{};
    bool moved = false;
    for (size_t index = 0; index < used_.size(); ++index) {
        if (!used_[index]) continue;
        // The new index is the number of entries kept so far: with 0 and 3 in use, 0 stays and 3
        // becomes 1. If the kept entries are the first ones without a gap, none moves and no
        // trailer needs rewriting.
        map[index] = static_cast<uint8_t>(compacted.size() / kFileFontEntrySize);
        moved = moved || map[index] != index;
        compacted += Entry(index);
    }
    header.fontTable = compacted.empty() ? 0 : output_.AppendRaw(compacted);
    header.fontTableSize = static_cast<uint32_t>(compacted.size());
    if (moved) RemapReferences(map);
}

// The groups were written in their shortest form, so they keep their length.
void FontCompactor::RemapReferences(const FontMap& map) {
    for (const auto& [address, length] : trailers_) {
        const std::string before = output_.ReadBlock(address, length);
        std::string groups = before;
        EditTrailerGroups(groups, [&](TrailerGroup& group) {
            // MarkFont has flagged or removed each font before this, so the map holds a new index
            // for it.
            if (group.font) group.font = map[*group.font];
        });
        if (groups != before) output_.RewriteBlock(address, std::move(groups));
    }
}

}  // namespace rebuild
