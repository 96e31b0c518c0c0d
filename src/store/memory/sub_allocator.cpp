/*
 * Carves pieces out of large blocks and finds them again by handle. sAlloc searches the blocks in
 * order, then merges what sFreeQuick has left and searches again, and only then adds a block. A
 * handle other than 0 goes through CheckedPiece before its piece is touched, and a bad one ends in
 * MemoryError, which throws. The block table, nBlocks and generation are shared without a lock, so
 * calls must not overlap.
 */
#include "store/memory/sub_allocator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "base/bytes.h"
#include "platform/dialog.h"
#include "platform/unwind.h"
#include "store/memory/strings.h"

namespace {

// Pieces tile a block without gaps. Each has a header in front: its size, a tag, and flags.
constexpr size_t kHeaderSize = 4;
constexpr size_t kTagOffset = 2, kFlagsOffset = 3;
constexpr char kUsedTag = '\xD4';
constexpr char kInUse = 1;
// 65525 bytes, so that a header's offset fits the low 16 bits of a handle and the largest size
// fits the header's 16 bits.
constexpr size_t kBlockSize = kMaxSubBlockSize + kHeaderSize;
constexpr size_t kTableSize = 400;  // entry 0 is never used, so that no handle is 0
constexpr int kOffsetBits = 16;

// Without a destructor on purpose: the global document state may free its lines after this file's variables have gone.
struct BlockTableEntry {
    char* base = nullptr;  // null while the entry is released
    size_t freeBytes = 0;  // with their headers; too low while `pending`
    size_t firstFree = 0;  // no free piece lies before this one
    bool pending = false;  // holds pieces that sFreeQuick has freed
};

std::array<BlockTableEntry, kTableSize> rgBlockTable;
// One past the highest entry used since the last sShutdown; entries below it may be released.
size_t nBlocks = 1;
int generation = 0;

// Names a piece by its place and keeps no copy of its header, so Size and Next answer anew after
// each Set.
struct Piece {
    size_t index, offset;

    BlockTableEntry& Block() const { return rgBlockTable[index]; }
    char* Header() const { return Block().base + offset; }
    size_t Size() const { return GetU16(Header()); }
    bool InUse() const { return Header()[kFlagsOffset] & kInUse; }
    bool IsTagged() const { return Header()[kTagOffset] == kUsedTag; }
    bool Exists() const { return offset + kHeaderSize <= kBlockSize; }
    Piece Next() const { return {index, offset + kHeaderSize + Size()}; }
    SubBlockHandle Handle() const { return static_cast<SubBlockHandle>(index << kOffsetBits | offset); }

    void Set(size_t size, bool inUse) const {
        PutU16(Header(), static_cast<uint16_t>(size));
        Header()[kTagOffset] = inUse ? kUsedTag : 0;
        Header()[kFlagsOffset] = inUse ? kInUse : 0;
    }
};

// The order of the tests matters: the index is checked before the table is read, and the offset
// and the base before the header is.
Piece CheckedPiece(SubBlockHandle handle, const char* badBlock, const char* badPiece,
                   const char* releasedBlock = nullptr) {
    // Handle 0x20068 is block 2, offset 104.
    const Piece piece{handle >> kOffsetBits, handle & ((1u << kOffsetBits) - 1)};
    if (piece.index == 0 || piece.index >= nBlocks || !piece.Exists()) MemoryError(badBlock);
    if (!piece.Block().base) MemoryError(releasedBlock ? releasedBlock : badBlock);
    if (!piece.InUse() || !piece.IsTagged()) MemoryError(badPiece);
    return piece;
}

// The cleared entry has no free bytes, so AllocateIn turns away before it would follow the null
// base.
void Release(BlockTableEntry& block) {
    std::free(block.base);
    block = {};
}

// Merges the neighbouring free pieces of a block and counts them again.
void Coalesce(size_t index, const char* corruption) {
    BlockTableEntry& block = rgBlockTable[index];
    // firstFree starts at the block's end, so that the minimum below finds the lowest free piece.
    block = {block.base, 0, kBlockSize, false};
    for (Piece piece{index, 0}; piece.Exists(); piece = piece.Next()) {
        if (piece.InUse()) {
            if (!piece.IsTagged()) MemoryError(corruption);
            continue;
        }
        // Free pieces of 10 and 20 bytes become one of 34, because the second header turns into
        // space.
        while (piece.Next().Exists() && !piece.Next().InUse())
            piece.Set(piece.Size() + kHeaderSize + piece.Next().Size(), false);
        block.firstFree = std::min(block.firstFree, piece.offset);
        block.freeBytes += piece.Size() + kHeaderSize;
    }
    // Equal only when nothing is in use, since a used piece keeps at least its header out of the
    // count.
    if (block.freeBytes == kBlockSize) Release(block);
}

// Makes `piece`, which has `room` bytes, a used one of `size`; a rest that can hold a header stays free.
void Carve(Piece piece, size_t room, size_t size) {
    // With room for 100 bytes, a piece of 40 leaves a free one of 56 behind a new header; with
    // room for 42 it gets all 42.
    const bool split = room - size >= kHeaderSize;
    // This size goes in first, because Next finds the rest by it.
    piece.Set(split ? size : room, true);
    if (split) piece.Next().Set(room - size - kHeaderSize, false);
}

SubBlockHandle AllocateIn(size_t index, size_t size) {
    BlockTableEntry& block = rgBlockTable[index];
    if (block.freeBytes < size + kHeaderSize) return 0;
    for (Piece piece{index, block.firstFree}; piece.Exists(); piece = piece.Next()) {
        const bool fits = !piece.InUse() && piece.Size() >= size;
        if (fits) Carve(piece, piece.Size(), size);
        // Comes after Carve, so that a piece just taken at firstFree moves it on as well.
        if (piece.InUse() && piece.offset == block.firstFree) block.firstFree = piece.Next().offset;
        if (fits) {
            // The walk also finds pieces that sFreeQuick has freed and freeBytes leaves out; the
            // minimum keeps the count from wrapping below 0.
            block.freeBytes -= std::min(block.freeBytes, piece.Size() + kHeaderSize);
            return piece.Handle();
        }
    }
    return 0;
}

SubBlockHandle AllocateInAnyBlock(size_t size) {
    for (size_t index = 1; index < nBlocks; ++index)
        if (const SubBlockHandle handle = AllocateIn(index, size)) return handle;
    return 0;
}

size_t AddBlock() {
    size_t index = 1;
    while (index < nBlocks && rgBlockTable[index].base) ++index;
    // Reached when all 399 usable entries hold a block; a released one would have been taken
    // again.
    if (index == kTableSize) MemoryError(strings::kBlockTableFull);
    char* base = static_cast<char*>(std::malloc(kBlockSize));
    if (!base) MemoryError(strings::kNoMemoryForBlock);
    rgBlockTable[index] = {base, kBlockSize, 0, false};
    nBlocks = std::max(nBlocks, index + 1);
    Piece{index, 0}.Set(kMaxSubBlockSize, false);
    return index;
}

// Takes in only the one free piece right behind. With 40 bytes before a free piece of 56 the room
// is 100: growing to 60 costs 20 free bytes, growing to 98 takes all 100 and costs 60.
bool GrowInPlace(Piece piece, size_t size) {
    const Piece next = piece.Next();
    if (!next.Exists() || next.InUse()) return false;
    const size_t old = piece.Size(), room = old + kHeaderSize + next.Size();
    if (size > room) return false;
    Carve(piece, room, size);
    BlockTableEntry& block = piece.Block();
    block.freeBytes -= std::min(block.freeBytes, piece.Size() - old);
    // The old header now lies inside the grown piece, so no search may begin there.
    if (block.firstFree == next.offset) block.firstFree = piece.Next().offset;
    return true;
}

size_t MarkFree(Piece piece) {
    piece.Set(piece.Size(), false);
    // freeBytes and firstFree stay as they were until Coalesce counts the block again.
    piece.Block().pending = true;
    return piece.Size();
}

}  // namespace

void MemoryError(std::string_view text) {
    MessageBox({}, text, strings::kMemoryErrorCaption, MB_ICONHAND);
    fMemoryError = true;
    throw Unwind{Unwind::kAbandonDocument};
}

void sInit() { sShutdown(); }

void sShutdown() {
    for (BlockTableEntry& block : rgBlockTable) Release(block);
    nBlocks = 1;
    ++generation;
}

int sGeneration() { return generation; }

SubBlockHandle sAlloc(size_t size) {
    // Also ensures that the last AllocateIn below, in a fresh block, finds room.
    if (size > kMaxSubBlockSize) MemoryError(strings::kNoMemoryForBlock);
    if (const SubBlockHandle handle = AllocateInAnyBlock(size)) return handle;
    sFix();
    if (const SubBlockHandle handle = AllocateInAnyBlock(size)) return handle;
    return AllocateIn(AddBlock(), size);
}

SubBlockHandle sREAlloc(SubBlockHandle handle, size_t size) {
    // Handle 0 is an error here, unlike in sFree, sLock and sSize.
    const Piece piece = CheckedPiece(handle, strings::kBadBlockToResize, strings::kBadBlockToResize);
    const size_t old = piece.Size();
    if (size <= old) {
        if (old - size <= kHeaderSize) return handle;
        Carve(piece, old, size);
        // Joins the part cut off with a free piece behind it; the block stays, since this piece is
        // in use.
        Coalesce(piece.index, strings::kCorruptionInFree);
        return handle;
    }
    if (GrowInPlace(piece, size)) return handle;

    // The new piece first, so that a failure leaves the old one whole.
    const SubBlockHandle moved = sAlloc(size);
    // The old handle still holds: sAlloc may have run sFix, but that leaves used pieces where they
    // are.
    std::memcpy(sLock(moved), sLock(handle), old);
    sFree(handle);
    return moved;
}

size_t sFree(SubBlockHandle handle) {
    if (!handle) return 0;
    const Piece piece =
        CheckedPiece(handle, strings::kBadBlockToFree, strings::kBadPieceToFree, strings::kReleasedBlockToFree);
    // Taken before Coalesce, which may merge the piece into the one in front or release the block.
    const size_t size = MarkFree(piece);
    Coalesce(piece.index, strings::kCorruptionInFree);
    return size;
}

size_t sFreeQuick(SubBlockHandle handle) {
    return handle ? MarkFree(CheckedPiece(handle, strings::kBadBlockToFreeQuick, strings::kBadPieceToFreeQuick)) : 0;
}

void sFix() {
    for (size_t index = 1; index < nBlocks; ++index)
        if (rgBlockTable[index].pending) Coalesce(index, strings::kCorruptionInFix);
}

char* sLock(SubBlockHandle handle) {
    if (!handle) return nullptr;
    return CheckedPiece(handle, strings::kBadBlockToLock, strings::kBadPieceToLock).Header() + kHeaderSize;
}

size_t sSize(SubBlockHandle handle) {
    // May exceed the size last asked for, as sREAlloc leaves a piece alone when it would shrink by
    // four bytes or fewer.
    return handle ? CheckedPiece(handle, strings::kBadBlockToSize, strings::kBadPieceToSize).Size() : 0;
}
