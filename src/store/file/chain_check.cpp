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

}  // namespace

bool CheckDocumentChain() {
    if (doc.header.IsOldLayout()) return true;
    RefreshHeaderTail();
    if (doc.soundChain == Judged()) return true;
    bool sound = ChainIsSound();
    if (!sound && doc.fSharedOpen) {
        FileUpdate update;         // the header lock, and the header read again under it
        if (!update) return true;  // refused, which has been reported: the walk is left unjudged
        sound = ChainIsSound();
        update.Commit();  // which writes nothing, since nothing has changed
    }
    if (!sound) {
        if (!IsDamageTold()) AskPackAfterFileError();  // once the other stations may go on
        return false;
    }
    doc.soundChain = Judged();
    return true;
}

bool ConfirmChainDamage() {
    ForgetChainVerdict();
    return CheckDocumentChain();
}

void NoteSoundChain(FileAddress last, uint32_t liveDocuments) {
    RefreshHeaderTail();
    if (last == doc.header.chainTail && liveDocuments == doc.header.liveDocuments) doc.soundChain = Judged();
}

bool IsChainJudgedSound() { return doc.soundChain == Judged(); }

void KeepChainVerdict() { doc.soundChain = Judged(); }

void ForgetChainVerdict() { doc.soundChain.reset(); }

void NoteDamageTold() {
    if (!IsChainJudgedSound()) doc.toldDamage = Judged();
}

bool IsDamageTold() { return doc.toldDamage == Judged(); }
