#include "store/rebuild/chain_check.h"

#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/rebuild/chain_reader.h"

namespace {

// Along the next links from the anchor, reading heads a window at a time and making no record current. A link that
// leads nowhere and a record that follows the last of a document without beginning one are damage; a record that has
// moved is passed by to its new place. Where the links lead back to a record met before, the walk has met every record
// that it can, and what it has counted by then is held against the header.
bool ChainHoldsCountedDocuments() {
    rebuild::RecordSource source;
    CycleWatch circle;
    uint32_t live = 0;
    bool followsLast = true;  // the anchor is a document of its own
    for (FileAddress at = doc.header.firstRecord; at != 0 && !circle.HasComeBack(at);) {
        const std::optional<rebuild::RecordSource::Found> found = source.Read(at);
        if (!found) return false;
        const Record& record = found->record;
        at = record.next;
        if (record.HasMoved()) continue;
        if (followsLast && !record.IsFirst()) return false;
        live += record.StartsLiveDocument();
        followsLast = record.IsLast();
    }
    return live >= doc.header.liveDocuments;
}

}  // namespace

bool CheckDocumentChain() {
    if (doc.header.IsOldLayout()) return true;
    bool sound = true;
    {
        FileUpdate update;         // in a shared file the header lock, and the count read again under it
        if (!update) return true;  // refused, which has been reported: the walk is left unjudged
        sound = ChainHoldsCountedDocuments();
        update.Commit();  // which writes nothing, since nothing has changed
    }
    if (!sound) AskPackAfterFileError();  // once the other stations may go on
    return sound;
}
