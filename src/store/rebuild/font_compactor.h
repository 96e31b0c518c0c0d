#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/lines/trailer.h"
#include "store/rebuild/damage_log.h"
#include "store/rebuild/output_file.h"

namespace rebuild {

// Cuts the current file's font table down to the entries that the copy uses. Which those are is known only at the end,
// so trailers are written with the old indexes, and put right afterwards if an entry has moved.
class FontCompactor {
  public:
    FontCompactor(OutputFile& output, DamageLog& log);

    // Marks the group's font as used, or takes it out when the table has no such entry.
    void MarkFont(TrailerGroup& group);

    // Where a record's groups have been written.
    void NoteGroups(FileAddress address, size_t length) { trailers_.push_back({address, length}); }

    // Writes the table and makes the header name it.
    void CompactFontTable(FileHeader& header);

  private:
    using FontMap = std::array<uint8_t, UINT8_MAX + 1>;
    struct WrittenGroups {
        FileAddress address;
        size_t length;
    };

    std::string_view Entry(size_t index) const;
    void MarkDefaultFont(const FileHeader& header);
    void RemapReferences(const FontMap& map);

    OutputFile& output_;
    DamageLog& log_;
    std::string table_;
    std::vector<bool> used_;
    std::vector<WrittenGroups> trailers_;
};

}  // namespace rebuild
