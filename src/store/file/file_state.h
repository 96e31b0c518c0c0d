#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "store/file/file_header.h"
#include "store/file/record.h"

// How a station opens a file in multi-user mode. The numbers are those of the "File Access" setting.
enum class AccessMode {
    kNone = 0,
    kReadShared = 1,
    kReadDenyWrite = 2,
    kWriteDenyWrite = 3,
    kExclusive = 4,
    kShared = 5,
};

inline bool fMultiUser = false;                            // set once, at start-up
inline AccessMode bWantedAccess = AccessMode::kExclusive;  // for the next open; only multi-user mode heeds it

class RecordCache;

// Why writes are allowed in a file that this station holds read-only but may add to (MayAddToReadOnlyFile).
enum class ReadOnlyLift {
    kNone,
    kNewDocument,   // for the document that it adds, until that is stored or another comes into view
    kFileAlone,     // for a command that has the file alone, until the file is shared again
    kImport,        // for the documents that an import adds, until it ends
    kFinishChange,  // while it finishes a change that a writer which died left half made (FinishUnfinishedChange)
};

// Header bytes that a station which holds the file read-only has changed for its own work: the case of its searches,
// what its export takes, its tag. They stand over what the file says, in memory only, until the file is closed.
struct OwnHeaderBytes {
    std::bitset<kFileHeaderSize> changed;
    HeaderBytes bytes{};
};

struct FileFontEntry {
    int installed = 0;         // an index into the table of installed fonts
    bool substituted = false;  // the font is not installed, and `installed` stands in for it
    std::string face;
    uint8_t pitchAndFamily = 0, charSet = 0;
};

// All that belongs to one open document file: the part of `doc` that store/file works on. Opening or creating a file
// replaces all of it, and assigning it switches files, cache and current record included.
// What a walk along the document chain found sound: the header's head, tail, end and count as they were then.
struct ChainVerdict {
    FileAddress firstRecord, chainTail, nextFree;
    uint32_t liveDocuments;
    bool operator==(const ChainVerdict&) const = default;
};

// What finishing a dead writer's half-made change writes, and what the header then says.
struct ChangeMending {
    struct Write {
        FileAddress address;
        std::string bytes;
    };
    std::vector<Write> writes;
    FileAddress firstRecord = 0, last = kAnchorAddress;
    uint32_t liveDocuments = 0, taggedNumber = kUnknownTaggedNumber;
};

// A station that may not write cannot finish such a change; it reads the file as though it had, for as long as the
// header's tail stays as it was stored when the mending was planned.
struct SeenMending {
    std::string storedTail;
    ChangeMending mending;
};

struct DocumentFileState {
    File hDocFile;
    Path szDocPath;
    FileHeader header;            // a change that is to be stored goes through header_update.h
    uint32_t countChanges = 0;    // the times that reading the header has found another station's count
    bool fHeaderDirty = false;    // FlushDocumentFile has yet to write it
    bool fReadOnly = false;       // writes are skipped
    bool fOpenedOnRetry = false;  // read-only because the file is write-protected
    bool fUntitledFile = false;   // a temporary file, until Save As names it
    bool fLockPasswordTyped = false;
    ReadOnlyLift readOnlyLift = ReadOnlyLift::kNone;  // why fReadOnly is off, if it is only lifted
    OwnHeaderBytes ownSettings;
    // While it keeps a tag of its own: the file's tag's number as what this station adds has renumbered it, until the
    // header is written.
    std::optional<uint32_t> storedTagNumber;
    // The blocks that it has appended while a lift let it write, as [from, to): all of a stored document that it may
    // write (see store/file/block_io.h).
    std::vector<std::pair<FileAddress, FileAddress>> appendedBlocks;
    std::string ownDelimiterRecord;  // the import delimiter text that such a station chose, in its stored form

    FileAddress lCurRecAddr = 0;
    Record curRecord;               // the record fetched last; its views hold until the next fetch or write
    FileAddress lDocStartAddr = 0;  // the current document's first record; 0 when not known
    std::shared_ptr<RecordCache> recordCache;
    std::optional<ChainVerdict> soundChain;  // see store/file/chain_check.h
    std::optional<ChainVerdict> toldDamage;
    std::optional<SeenMending> seenMending;  // laid over every block read (ReadBlockAt)  // the header as it was when
                                             // the user was told it cannot be packed now

    std::vector<FileFontEntry> fileFonts;          // see store/lines/file_fonts.h
    std::string hHeaderTextFile, hFooterTextFile;  // the file's page header and footer, CR LF text; empty for none
    std::bitset<2> ownPageTexts;  // by PageText: set by a station that holds the file read-only, for itself alone

    AccessMode bAccessMode = AccessMode::kExclusive;
    AccessMode bSavedAccessMode = AccessMode::kNone;  // while ReopenExclusive is in force
    bool fSharedOpen = false;                         // kReadShared or kShared, so never outside multi-user mode
    bool fDocLockHeld = false;
    FileAddress lLockedDocAddr = 0;  // the document that fDocLockHeld speaks of
    FileAddress lHolderMark = 0;     // the document whose holder's mark this station keeps (store/file/locks.h)
    bool fLockedByOther = false;
    FileAddress lChangedMarkAddr = 0;  // the record whose kRecordChanged this station has yet to clear; 0 for none
};
