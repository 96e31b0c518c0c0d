#include <gmock/gmock.h>

#include <functional>

#include "base/bytes.h"
#include "platform/unwind.h"
#include "store/file/block_io.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/file/security.h"
#include "store/lines/document_state.h"
#include "store/record_file.h"
#include "support/temp_dir.h"
#include "support/user.h"

using namespace std::literals;

namespace {

constexpr FileAddress kCaseOffset = 31;
constexpr char kRefusal[] = "contains box may add documents to it, but not change what is stored\npress 1";

std::string U32Bytes(uint32_t value) {
    std::string bytes;
    AppendU32(bytes, value);
    return bytes;
}

// A file of three documents, held read-only with a lift that lets it add, as a station without the edit password has
// it while it stores what it adds.
Path HoldLifted(bool scrambled) {
    const Path path = CreateRecordFile({{"one"}, {"two"}, {"three"}});
    if (scrambled) {
        EXPECT_TRUE(ToggleFileScrambling());
    }
    doc.fReadOnly = true;
    LiftReadOnly(ReadOnlyLift::kNewDocument);
    return path;
}

struct Write {
    const char* name;
    std::function<void(FileAddress second, FileAddress added)> write;  // `added` is a block appended in this update
    bool allowed;
};

// Every kind of write that the block writer takes, while the station may only add. What is allowed changes only the
// bytes that adding changes; what is refused changes nothing, says so, and unwinds.
TEST(ReadOnlyGate, KeepsALiftedStationToWhatAddingChanges) {
    const Write kWrites[] = {
        {"a link in a neighbour to the new block",
         [](FileAddress second, FileAddress added) { WriteBlockAt(second + kNextLinkOffset, U32Bytes(added)); }, true},
        {"a neighbour's whole head, only its link changed",
         [](FileAddress second, FileAddress added) {
             const RecordHead head = *ReadRecordHead(second);
             std::string bytes = U32Bytes(added) + U32Bytes(head.previous);
             bytes += static_cast<char>(head.flags);
             WriteBlockAt(second, bytes);
         },
         true},
        {"the count and the tail in the header",
         [](FileAddress, FileAddress added) {
             ++doc.header.liveDocuments;
             doc.header.chainTail = added;
         },
         true},
        {"the tag's number in the header", [](FileAddress, FileAddress) { WriteFileBlock(kTaggedNumberOffset, "\3"); },
         true},
        {"a link that leads to another stored record",
         [](FileAddress second, FileAddress) { WriteBlockAt(second + kNextLinkOffset, U32Bytes(kAnchorAddress)); },
         false},
        {"a stored record's text",
         [](FileAddress second, FileAddress) { WriteBlockAt(second + kRecordHeadSize, "TWO"); }, false},
        {"a stored record's flags", [](FileAddress second, FileAddress) { WriteBlockAt(second + kFlagsOffset, "\1"); },
         false},
        {"both links of a stored record",
         [](FileAddress second, FileAddress added) { WriteBlockAt(second, U32Bytes(added) + U32Bytes(added)); }, false},
        {"an unshared setting in the header",
         [](FileAddress, FileAddress) {
             char setting = 0;
             ReadFileBlock(kCaseOffset, {&setting, 1});
             setting ^= 1;
             WriteFileBlock(kCaseOffset, {&setting, 1});
         },
         false},
        {"a block that others share, by the unscrambled route",
         [](FileAddress second, FileAddress) { WriteFileBlock(second + kRecordHeadSize, "x"); }, false},
    };
    for (const bool scrambled : {false, true}) {
        for (const Write& write : kWrites) {
            SCOPED_TRACE(std::string(write.name) + (scrambled ? ", scrambled" : ""));
            const Path path = HoldLifted(scrambled);
            const std::string before = FileBytes(path);
            const FileAddress second = ReadRecordHead(doc.header.firstRecord)->next;
            const auto update = [&] {
                FileUpdate update;
                ASSERT_TRUE(update);
                const FileAddress added = AppendBlock("a new block");
                write.write(second, added);
                update.Commit();
            };
            if (write.allowed) {
                update();
                // Beside what was appended: the neighbour's head, and what adding changes in the header.
                const std::string after = FileBytes(path);
                ASSERT_GT(after.size(), before.size());
                const std::bitset<kFileHeaderSize> adding = AddingChangesBytes();
                bool changed = false;
                for (size_t at = 0; at < before.size(); ++at) {
                    if (after[at] == before[at]) continue;
                    changed = true;
                    const bool inHead = at >= second && at < second + kRecordHeadSize;
                    EXPECT_TRUE(inHead || (at < kFileHeaderSize && adding[at])) << "changed at " << at;
                }
                EXPECT_TRUE(changed);
            } else {
                const ScriptedUser user(kRefusal);
                EXPECT_THROW(update(), Unwind);
                EXPECT_EQ(FileBytes(path), before);
            }
        }
    }
}

// Space that an update appended and then gave back is free for others again: a later update may not write there.
TEST(ReadOnlyGate, WhatAnUndoneUpdateAppendedIsNoLongerTheStations) {
    const Path path = HoldLifted(false);
    FileAddress added = 0;
    {
        FileUpdate update;
        added = AppendBlock("given back");
    }
    // Another station appends there.
    constexpr std::string_view kOthers = "another station's";
    ASSERT_TRUE(doc.hDocFile.WriteAt(added, kOthers));
    const std::string before = FileBytes(path);
    const ScriptedUser user(kRefusal);
    FileUpdate update;
    doc.header.nextFree = added + static_cast<FileAddress>(kOthers.size());
    EXPECT_THROW(WriteBlockAt(added, "over"), Unwind);
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace
