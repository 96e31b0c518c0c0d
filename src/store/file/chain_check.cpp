#include "store/file/chain_check.h"

#include "store/file/chain_walk.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/record_source.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

namespace {

ChainVerdict Judged() {
    const FileHeader& header = doc.header;
    return {header.firstRecord, header.chainTail, header.nextFree, header.liveDocuments};
}

// What a walk from the anchor has met.
struct Walked {
    bool sound = false;  // every step held, as far as it went
    FileAddress end = kAnchorAddress;
    bool endsDocument = true;
    uint32_t live = 0;  // in front of `stop`, when it was met
    bool metStop = false;
};

// Along the next links from the anchor, each step judged, reading heads a window at a time and making no record
// current; to the end of the chain, or to the record at `stop`.
Walked WalkChain(FileAddress stop = 0) {
    RecordSource source;
    ChainWalk walk(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
    Walked walked;
    uint64_t steps = 0;
    for (FileAddress at = doc.header.firstRecord; at != 0;) {
        const std::optional<RecordSource::Found> found = source.Read(at);
        // More steps than the file has room for records: a circle of moved records, which judges none.
        if (!found || ++steps * kMinRecordSize > source.limit()) return walked;
        const Record& record = found->record;
        if (!walk.Arrive(at, record)) return walked;
        if (at == stop && !record.HasMoved()) {
            walked.metStop = true;
            break;
        }
        walked.live += !record.HasMoved() && record.StartsLiveDocument();
        at = record.next;
    }
    walked.sound = true;
    walked.end = walk.position();
    walked.endsDocument = walk.EndsDocument();
    return walked;
}

bool ChainIsSound() {
    const Walked walked = WalkChain();
    return walked.sound && walked.endsDocument && walked.end == doc.header.chainTail &&
           walked.live == doc.header.liveDocuments;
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
        if (!IsDamageTold()) AskPackAfterFileError();  // once the other stations may go on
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

void NoteDamageTold() {
    if (!IsChainJudgedSound()) doc.toldDamage = Judged();
}

bool IsDamageTold() { return doc.toldDamage == Judged(); }

uint32_t DocumentNumberByPlace(FileAddress first) {
    if (doc.header.IsOldLayout() || !CheckDocumentChain()) return kUnknownDocumentNumber;
    first = FollowMovedRecord(first);
    const std::optional<RecordHead> head = ReadRecordHead(first);
    const Walked walked = WalkChain(first);
    if (!head || !walked.metStop) return kUnknownDocumentNumber;
    return walked.live + head->StartsLiveDocument();
}
