#pragma once

#include <string>
#include <string_view>

#include "search/engine/matching.h"
#include "store/file/chain_walk.h"
#include "store/file/record.h"

namespace search {

// A document of the current file as one plain text, whatever records it is stored in.
class DocumentText {
  public:
    enum Access { kInFileOrder, kAtRandom };

    // Reads the document that begins at the address, or has moved away from it. False when no document begins there;
    // next() is good all the same. A walk along the chain that is given judges each record read (ChainWalk): one that
    // shows damage is not read, and the result is false, with strayed() and a next() of 0.
    bool Load(FileAddress address, Access access, ChainWalk* walk = nullptr);

    std::string_view text() const { return text_; }
    FileAddress address() const { return address_; }
    FileAddress next() const { return next_; }  // the record behind it; 0 at the end of the chain
    bool deleted() const { return deleted_; }
    bool strayed() const { return strayed_; }

    // Under the file's case option.
    TermFinder Finder() const;

    void MakeCurrent() const;

  private:
    static const Record& Fetch(FileAddress address, Access access);
    bool Judge(ChainWalk* walk);
    void LoadFollowingRecords(Access access, ChainWalk* walk);

    std::string text_;
    FileAddress address_ = 0, next_ = 0;
    bool deleted_ = false;
    bool strayed_ = false;
};

}  // namespace search
