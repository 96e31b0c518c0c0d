#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The memory of the line store. Small pieces are carved out of large blocks, first fit, and are named by handles. A
// piece is not aligned, and stays where it is until it is resized or freed. Every failure, a bad handle included, goes
// through MemoryError.

// The block's index in the high half, the offset of the piece's header in the low half; 0 is no piece.
using SubBlockHandle = uint32_t;

constexpr size_t kMaxSubBlockSize = 65521;

// Set by MemoryError, for the recovery in the main loop.
inline bool fMemoryError = false;

// Shows the text in the "Memory Error" box and unwinds.
[[noreturn]] void MemoryError(std::string_view text);

// Starts with no blocks. Handles given out earlier are void after either.
void sInit();
void sShutdown();

// Changes whenever all handles become void, so that an owner that outlives the shutdown knows to leave its own alone.
int sGeneration();

// The piece may be up to three bytes larger than asked.
SubBlockHandle sAlloc(size_t size);

// Keeps the bytes that both sizes have. The handle changes when the piece cannot grow where it is.
[[nodiscard]] SubBlockHandle sREAlloc(SubBlockHandle handle, size_t size);

// Both return the piece's size, and ignore handle 0. sFree merges the space with its neighbours and releases a block
// that is wholly free; sFreeQuick takes constant time and leaves that to sFix.
size_t sFree(SubBlockHandle handle);
size_t sFreeQuick(SubBlockHandle handle);

// sAlloc does this itself before it takes another block.
void sFix();

// The piece's bytes; null for handle 0. Blocks never move, so there is nothing to unlock.
char* sLock(SubBlockHandle handle);

size_t sSize(SubBlockHandle handle);
