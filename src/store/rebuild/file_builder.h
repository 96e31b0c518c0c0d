#pragma once

#include <span>

#include "store/file/record_writer.h"
#include "store/rebuild/bookmark_copier.h"
#include "store/rebuild/chain_reader.h"
#include "store/rebuild/font_compactor.h"
#include "store/rebuild/item_copier.h"

namespace rebuild {

struct TaggedPlace {
    FileAddress address = 0;
    uint32_t number = 0;
};

// Builds a new document file, in the current layout, from documents of the current file and all that they refer to.
class FileBuilder {
  public:
    FileBuilder(const File& file, DamageLog& log);

    // Appends the document to a chain, unless it is empty. Its lines are used up.
    void AddDocument(Chain chain, SourceDocument& document);

    // Adds the tables and texts that belong to the whole file, and its header.
    void Finish();

    FileAddress size() const { return output_.nextFree(); }
    uint32_t documents() const { return header_.liveDocuments; }
    FileError error() const { return output_.error(); }
    // Where the document that this station has tagged went, which a station that holds the file read-only may have
    // chosen for itself, apart from the file's tag; nowhere when it was not copied.
    const TaggedPlace& stationsTag() const { return stationsTag_; }
    bool PastSizeLimit() const { return output_.PastSizeLimit(); }

  private:
    struct ChainEnds {
        FileAddress first = 0, last = 0;
        FileAddress lastLink = 0;  // the next link that the last record was written with
    };

    ChainEnds& EndsOf(Chain chain) { return chains_[static_cast<size_t>(chain)]; }
    RecordBuilder AssembleOutputRecord(std::span<RecordLine> lines);
    void WriteRebuiltRecord(Chain chain, const RecordBuilder& record, uint8_t flags);
    void LinkLastRecord(ChainEnds& ends, FileAddress next);

    DamageLog& log_;
    FileHeader source_;  // the header of the file that is rebuilt, as stored
    FileAddress stationsTagged_;
    TaggedPlace stationsTag_;
    FileHeader header_;
    OutputFile output_;
    ItemCopier items_;
    FontCompactor fonts_;
    BookmarkCopier bookmarks_;
    std::array<ChainEnds, 3> chains_;
    std::string framed_;
};

}  // namespace rebuild
