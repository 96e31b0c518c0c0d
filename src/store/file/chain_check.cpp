#include "store/file/chain_check.h"

#include "store/file/chain_walk.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/record_source.h"
#include "store/lines/document_state.h"

namespace {

ChainVerdict Judged() {
    const FileHeader& header = doc.header;
    return {header.firstRecord, header.chainTail, header.nextFree, header.liveDocuments};
}

// Along the next links from the anchor, reading heads a window at a time and making no record current.
bool ChainIsSound() {
    RecordSource source;
    ChainWalk walk(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
    uint32_t live = 0;
    uint64_t steps = 0;
    for (FileAddress at = doc.header.firstRecord; at != 0;) {
        const std::optional<RecordSource::Found> found = source.Read(at);
        // More steps than the file has room for records: a circle of moved records, which judges none.
        if (!found || ++steps * kMinRecordSize > source.limit()) return false;
        const Record& record = found->record;
        if (!walk.Arrive(at, record)) return false;
        live += !record.HasMoved() && record.StartsLiveDocument();
        at = record.next;
    }
    return walk.EndsDocument() && walk.position() == doc.header.chainTail && live == doc.header.liveDocuments;
}

// Another station changes a shared file without a trace that this one could hold a verdict against: a Delete that
// died after its flags and before the count changes no byte of the header. There a verdict holds only while the
// header lock that it was reached under is held.
void Keep() {
    if (!doc.fSharedOpen) doc.soundChain = Judged();
}

// The walk, under the header lock in a shared file, so that it judges the file as it is and not another station's
// change half made. `whileSound` runs there too, once the chain has proved sound.
bool Judge(const std::function<void()>& whileSound) {
    if (doc.header.IsOldLayout()) return true;
    RefreshHeaderTail();
    if (IsChainJudgedSound()) {
        if (whileSound) whileSound();
        return true;
    }
    bool sound = true;
    if (doc.fSharedOpen) {
        FileUpdate update;         // the header lock, and the header read again under it
        if (!update) return true;  // refused, which has been reported: the walk is left unjudged
        sound = ChainIsSound();
        if (sound && whileSound) whileSound();
        update.Commit();  // which writes nothing, since nothing has changed
    } else {
        sound = ChainIsSound();
        if (sound && whileSound) whileSound();
    }
    if (!sound) {
        ForgetChainVerdict();
        AskPackAfterFileError();  // once the other stations may go on
        return false;
    }
    Keep();
    return true;
}

}  // namespace

bool CheckDocumentChain() { return Judge({}); }

bool ConfirmChainDamage(const std::function<void()>& resume) {
    ForgetChainVerdict();
    return Judge(resume);
}

void NoteSoundChain(FileAddress last, uint32_t liveDocuments) {
    RefreshHeaderTail();
    if (!doc.fSharedOpen && last == doc.header.chainTail && liveDocuments == doc.header.liveDocuments) Keep();
    else ForgetChainVerdict();  // what the walk met outweighs what was judged before
}

bool IsChainJudgedSound() { return !doc.fSharedOpen && doc.soundChain == Judged(); }

void KeepChainVerdict() { Keep(); }

void ForgetChainVerdict() { doc.soundChain.reset(); }
