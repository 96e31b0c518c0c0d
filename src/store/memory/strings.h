/*
 * Holds the caption and the texts of the boxes that the sub-allocator shows when a check of a
 * handle, a size or a block fails.
 */
#pragma once

namespace strings {

constexpr char kMemoryErrorCaption[] = "Memory Error";
constexpr char kBlockTableFull[] = "Ran Out Of Table Space to Hold Global Memory (sAlloc)";
// Also given for a request above kMaxSubBlockSize, which no block can hold.
constexpr char kNoMemoryForBlock[] = "Ran Out of Memory (sAlloc)";
// sREAlloc gives this for a bad block and a bad piece alike.
constexpr char kBadBlockToResize[] = "Invalid block to Reallocated (sREAlloc)";
constexpr char kBadBlockToFree[] = "Invalid block to Free (sFree)";
constexpr char kReleasedBlockToFree[] = "Invalid block to Free (sFree 1)";
constexpr char kBadPieceToFree[] = "An attempt to free an illegal memory block. (sFree)";
// Also shown from sREAlloc, since shrinking a piece ends in the same Coalesce.
constexpr char kCorruptionInFree[] = "Memory corruption detected(sFree)";
constexpr char kBadBlockToFreeQuick[] = "Invalid block to Free (sFreeQuick)";
constexpr char kBadPieceToFreeQuick[] = "An attempt to free an illegal memory block (sFreeQuick)";
constexpr char kCorruptionInFix[] = "Memory corruption detected(sFix)";
constexpr char kBadBlockToLock[] = "Invalid block to lock (sLock)";
constexpr char kBadPieceToLock[] = "Invalid Handle or Memory Corrupt (sLock)";
constexpr char kBadBlockToSize[] = "Invalid block to Size (sSize)";
constexpr char kBadPieceToSize[] = "An attempt to size an illegal memory block.";

}  // namespace strings
