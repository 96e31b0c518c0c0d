#pragma once

#include <map>

#include "store/lines/trailer.h"
#include "store/rebuild/damage_log.h"
#include "store/rebuild/output_file.h"

namespace rebuild {

// Copies the pictures, objects and links of the current file that trailers refer to, each of them once.
class ItemCopier {
  public:
    ItemCopier(OutputFile& output, DamageLog& log) : output_(output), log_(log) {}

    // Makes the group refer to the copies. What is damaged is logged, and the group is left without it.
    void CopyPictures(TrailerGroup& group);

    void StoreCounts(FileHeader& header) const;

  private:
    // From old addresses to new ones; 0 for what could not be copied.
    using AddressMap = std::map<FileAddress, FileAddress>;

    // The item's bytes; none when it is damaged.
    using ItemReader = std::string (*)(FileAddress);

    FileAddress Copy(FileAddress address, AddressMap& map, ItemReader read, std::string_view damage);

    OutputFile& output_;
    DamageLog& log_;
    AddressMap pictureMap_, objectMap_, linkMap_;
};

// Each copies what the header names in the current file, and makes the header name the copy.
void CopyPageTexts(OutputFile& output, FileHeader& header);
void CopyDelimiterString(OutputFile& output, FileHeader& header);

}  // namespace rebuild
