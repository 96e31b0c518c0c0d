#pragma once

#include <map>
#include <string>

#include "store/file/bookmark_directory.h"
#include "store/rebuild/chain_reader.h"
#include "store/rebuild/output_file.h"

namespace rebuild {

// Makes the new file's bookmark directory from the names on the lines that are copied. A name that several documents
// have goes on leading to the one that it led to.
class BookmarkCopier {
  public:
    BookmarkCopier();

    // Enters the names of a document that is to be written at `address`, and takes the deleted ones off its lines.
    void CopyBookmarks(SourceDocument& document, FileAddress address);

    // Returns the directory's head.
    FileAddress WriteDirectory(OutputFile& output);

  private:
    // False when the name is deleted.
    bool CopyBookmark(const std::string& name, FileAddress oldAddress, FileAddress newAddress);

    // By name in upper case.
    std::map<std::string, BookmarkRecord> old_, new_;
};

}  // namespace rebuild
