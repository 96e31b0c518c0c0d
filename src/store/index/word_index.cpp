#include "store/index/word_index.h"

#include <algorithm>
#include <unordered_map>

#include "base/bytes.h"
#include "base/text.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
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
    const BucketBuilder& buckets() const { return buckets_; }

  private:
    struct Word {
        uint32_t head = 0;
        FileAddress lastDocument = 0;
    };

    std::unordered_map<std::string, Word> words_;  // spares most words the way through the tree
    BTreeBuilder tree_;
    BucketBuilder buckets_;
};

void EnterAllWords(IndexBuilder& index) {
    constexpr uint32_t kProgressSteps = 50;
    const uint32_t interval = std::max(doc.header.liveDocuments / kProgressSteps, 1u);
    const FileAddress position = doc.lCurRecAddr;
    const ScopedValue start(doc.lDocStartAddr, doc.lDocStartAddr);

    FileAddress document = 0;
    uint32_t documents = 0;
    ChainGuard guard;
    JudgedWalk walk(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
    for (FileAddress link = doc.header.firstRecord; link != 0 && guard.MayFollow(link); link = doc.curRecord.next) {
        if (!walk.Arrive(link, FetchRecord(link))) break;
        if (doc.curRecord.IsFirst()) {
            document = link;
            if (++documents % interval == 0) {
                ShowStatus(std::to_string(document));
                UpdateWindow(hwndStatusLine);
            }
        }
        if (document != 0)
            SplitIndexWords(doc.curRecord.text, [&](const std::string& word) { index.AddIndexWord(word, document); });
    }
    FetchRecordDirect(position);
}

void ReportCannotCreate() { ShowMessage(strings::kCannotCreateIndex); }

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
    FileReplacement tree(kTreeFile.path()), data(kDataFile.path());
    if (!tree.file() || !data.file()) return ReportCannotCreate();

    const BusyScope busy;
    RefreshHeaderTail();
    ResetCacheWindow();
    IndexBuilder index;
    EnterAllWords(index);
    ShowModeStatus();

    const std::string nodes = index.tree().Image();
    const std::string& buckets = index.buckets().Image();
    const bool written = tree.file().WriteAt(0, nodes) && data.file().WriteAt(0, buckets) &&
                         data.file().WriteAt(buckets.size(), FormatStamp(*state, nodes.size()));
    if (!written || !tree.Commit() || !data.Commit())
        MessageBox(hwndFrame, strings::kCannotWriteIndex, strings::kIndexCaption);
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
