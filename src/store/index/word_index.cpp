#include "store/index/word_index.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>

#include "base/bytes.h"
#include "base/text.h"
#include "meter/meter.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/files/short_path.h"
#include "shell/frame.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/records.h"
#include "store/index/buckets.h"
#include "store/index/index_words.h"
#include "store/index/strings.h"
#include "store/lines/document_state.h"

namespace {

struct IndexFile {
    const char* extension;
    bool (*isOurs)(const File&);

    Path path() const { return Path(doc.szDocPath).replace_extension(extension); }
    File Open() const { return File::Open(path(), Access::kRead); }

    bool MayBeReplaced() const {
        if (!FileExists(path())) return true;
        const File file = Open();
        return file && isOurs(file);
    }
};

constexpr IndexFile kTreeFile{".idx", IsBTreeFile}, kDataFile{".dta", IsBucketFile};

// The rules by which the index takes words (rgIndexCharacters), raised whenever what parts words or pairs letters
// changes: an index built by other rules is out of date, and searches scan the file until it is built again. Rule 1
// parts words at the typographic marks too, and pairs every capital with its small letter.
constexpr uint64_t kWordRules = 1;

// Ends the data file, and ties it to one state of the document file, to its tree and to the rules of its words.
// Comparing the files' ages alone would trust the index of a file that has been replaced by its backup. The rules come
// last: an older stamp, which has no rules, would put the file's time where its length belongs, and never matches.
std::string FormatStamp(const FileInfo& documents, uint64_t treeSize) {
    std::string stamp;
    for (const uint64_t number : {static_cast<uint64_t>(documents.modified), documents.size, treeSize, kWordRules}) {
        AppendU32(stamp, static_cast<uint32_t>(number));
        AppendU32(stamp, static_cast<uint32_t>(number >> 32));
    }
    return stamp;
}

bool IsUpToDate(const File& tree, const File& data) {
    const std::optional<FileInfo> documents = GetFileInfo(doc.szDocPath);
    if (!documents) return false;
    const std::string expected = FormatStamp(*documents, tree.Size());
    std::string stamp(expected.size(), '\0');
    return data.Size() > stamp.size() && data.ReadAt(data.Size() - stamp.size(), stamp) && stamp == expected;
}

class IndexBuilder {
  public:
    void AddIndexWord(const std::string& word, FileAddress document) {
        const auto [entry, isNew] = words_.try_emplace(word);
        Word& known = entry->second;
        if (isNew) known.head = tree_.BTreeInsertOrFind(word, buckets_.NewIndexBucket(document));
        else if (known.lastDocument != document) buckets_.AddToIndexBucket(known.head, document);
        known.lastDocument = document;
    }

    const BTreeBuilder& tree() const { return tree_; }
    BucketBuilder& buckets() { return buckets_; }

  private:
    struct Word {
        uint32_t head = 0;
        FileAddress lastDocument = 0;
    };

    std::unordered_map<std::string, Word> words_;  // spares most words the way through the tree
    BTreeBuilder tree_;
    BucketBuilder buckets_;
};

// The dialog that shows how far the build has come, and whose Cancel stops it.
enum IndexControl { kIndexedFile = 101, kIndexedCount, kIndexMeter };

constexpr int kPathWidth = 40;

const DialogTemplate kIndexDialog{
    "INDEX", "Index a File",
    Column{Form{Label{"Indexing"}, Label{kIndexedFile}.MinChars(kPathWidth),  //
                Label{"Documents indexed"}, Label{kIndexedCount}},
           Custom{kMeterClass, kIndexMeter}, Buttons{Button{IDCANCEL, "&Cancel"}.Default()}}};

// Lets the windows live while the build runs: about every 40 ms, never per document.
class IndexProgress {
  public:
    IndexProgress(Window dialog, const bool& cancelled) : dialog_(dialog), cancelled_(cancelled) {
        SetMeterRange(GetDlgItem(dialog, kIndexMeter), std::max(doc.header.liveDocuments, 1u));
        Show(0);
    }

    // False once the user has cancelled.
    bool KeepGoing(uint32_t documents) {
        if (IsPumpDue()) {
            Show(documents);
            PumpMessages(dialog_);
        }
        return !cancelled_;
    }

    void Show(uint32_t documents) const {
        SetInt(dialog_, kIndexedCount, documents);
        SetMeterPosition(GetDlgItem(dialog_, kIndexMeter), documents);
    }

  private:
    Window dialog_;
    const bool& cancelled_;
};

// False when it was cancelled: the index then holds only some of the words.
bool WalkAllWords(IndexBuilder& index, IndexProgress& progress) {
    FileAddress document = 0;
    uint32_t documents = 0;
    ChainGuard guard;
    JudgedWalk walk(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
    // The next link is taken before the pump, whose repaints may read other records.
    for (FileAddress link = doc.header.firstRecord; link != 0 && guard.MayFollow(link); link = doc.curRecord.next) {
        if (!progress.KeepGoing(documents)) return false;
        if (!walk.Arrive(link, FetchRecord(link))) break;
        if (doc.curRecord.IsFirst()) {
            document = link;
            ++documents;
        }
        if (document != 0)
            SplitIndexWords(doc.curRecord.text, [&](const std::string& word) { index.AddIndexWord(word, document); });
    }
    progress.Show(documents);
    return true;
}

bool EnterAllWords(IndexBuilder& index, IndexProgress& progress) {
    const FileAddress position = doc.lCurRecAddr;
    const ScopedValue start(doc.lDocStartAddr, doc.lDocStartAddr);
    const bool whole = WalkAllWords(index, progress);
    FetchRecordDirect(position);
    return whole;
}

void ReportCannotCreate() { ShowMessage(strings::kCannotCreateIndex); }

// Builds both files aside, and puts them in the place of the old ones only once they are whole: a build that is
// cancelled or fails leaves the old index, or none.
class IndexBuild {
  public:
    explicit IndexBuild(const FileInfo& state) : state_(state), tree_(kTreeFile.path()), data_(kDataFile.path()) {}

    bool Created() const { return tree_.file() && data_.file(); }

    bool operator()(Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) Init(dialog);
        else if (message.IsCommand(IDOK) && !running_) Run(dialog);
        else if (!message.IsCommand(IDCANCEL)) return false;
        else if (running_) cancelled_ = true;
        else EndDialog(dialog, 0);
        return true;
    }

  private:
    void Init(Window dialog) const {
        SetText(dialog, kIndexedFile, ShortenPath(doc.szDocPath) + '.');
        SetFocus(dialog, IDCANCEL);
        PostCommand(dialog, IDOK);
    }

    void Run(Window dialog) {
        running_ = true;
        const ScopedValue longOperation(fLongOperation, true);
        RefreshHeaderTail();
        ResetCacheWindow();
        IndexProgress progress(dialog, cancelled_);
        IndexBuilder index;
        if (!EnterAllWords(index, progress)) return EndDialog(dialog, 0);
        if (!Write(dialog, index)) MessageBox(dialog, strings::kCannotWriteIndex, strings::kIndexCaption);
        EndDialog(dialog, 1);
    }

    // The writing and the flush to disk, which take long for a large file, let the windows live. A Cancel comes too
    // late by then: the index is whole.
    bool Write(Window dialog, IndexBuilder& index) {
        const std::string nodes = index.tree().Image();
        const auto pump = [dialog] { PumpMessages(dialog); };
        uint64_t end = 0;
        const auto writeBuckets = [&](std::string_view piece) {
            return WritePumping(data_.file(), std::exchange(end, end + piece.size()), piece, pump);
        };
        return WritePumping(tree_.file(), 0, nodes, pump) && index.buckets().TakeImage(writeBuckets) &&
               data_.file().WriteAt(end, FormatStamp(state_, nodes.size())) && tree_.file().Sync(pump, kPumpInterval) &&
               data_.file().Sync(pump, kPumpInterval) && tree_.Commit() && data_.Commit();
    }

    // In pieces, each sent on to the disk at once, so that the flush at the end is short.
    static bool WritePumping(const File& file, uint64_t position, std::string_view bytes,
                             const std::function<void()>& pump) {
        constexpr size_t kPiece = 1 << 20;
        for (size_t done = 0; done < bytes.size(); done += kPiece) {
            const std::string_view piece = bytes.substr(done, kPiece);
            if (!file.WriteAt(position + done, piece)) return false;
            file.StartWriteBack(position + done, piece.size());
            if (IsPumpDue()) pump();
        }
        return true;
    }

    FileInfo state_;
    FileReplacement tree_, data_;
    bool running_ = false;
    bool cancelled_ = false;
};

}  // namespace

void BuildWordIndex() {
    // The index would give away the words of a file whose text is kept from view.
    if (doc.header.scrambled || doc.header.hasLockPassword) {
        DeleteWordIndex();
        ShowMessage(strings::kProtectedFileNotIndexed, MB_ICONINFORMATION);
        return;
    }
    // Taken first, so that another station's change during the walk makes the index out of date.
    const std::optional<FileInfo> state = GetFileInfo(doc.szDocPath);
    if (!state || !kTreeFile.MayBeReplaced() || !kDataFile.MayBeReplaced()) return ReportCannotCreate();
    auto build = std::make_shared<IndexBuild>(*state);
    if (!build->Created()) return ReportCannotCreate();
    DialogBox(kIndexDialog, hwndFrame,
              [build](Window dialog, const Message& message) { return (*build)(dialog, message); });
    ShowModeStatus();
}

std::optional<std::vector<FileAddress>> FindIndexedDocuments(std::string_view word) {
    std::string key(word);
    TranslateBytes(rgIndexCharacters, key);
    if (!HasIndexedLength(key) || Contains(key, '\0')) return {};

    const File tree = kTreeFile.Open(), data = kDataFile.Open();
    if (!tree || !data || !IsUpToDate(tree, data)) return {};
    const BTreeLookup lookup = BTreeFind(tree, key);
    if (lookup.outcome == BTreeLookup::kDamaged) return {};
    if (lookup.outcome == BTreeLookup::kAbsent) return std::vector<FileAddress>();

    std::optional<std::vector<FileAddress>> documents = ReadIndexBuckets(data, lookup.data);
    if (documents) std::ranges::sort(*documents);
    return documents;
}

void KeepWordIndexAcross(void (*write)()) {
    const File tree = kTreeFile.Open(), data = File::Open(kDataFile.path(), Access::kReadWrite);
    const bool keep = !doc.fSharedOpen && tree && data && IsUpToDate(tree, data);
    write();
    const std::optional<FileInfo> state = GetFileInfo(doc.szDocPath);
    if (!keep || !state) return;
    const std::string stamp = FormatStamp(*state, tree.Size());
    std::ignore = data.WriteAt(data.Size() - stamp.size(), stamp);  // at worst, searches scan
}

void DeleteWordIndex() {
    for (const IndexFile& file : {kTreeFile, kDataFile})
        if (file.MayBeReplaced()) RemoveFile(file.path());
}
