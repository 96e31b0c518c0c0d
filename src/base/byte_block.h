#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// Sixteen bytes that the operators treat all at once, for the loops that every byte of a search passes through.
// Comparing a block gives a mask with one lane for each byte.
using ByteBlock = unsigned char __attribute__((vector_size(16)));
using ByteMask = decltype(ByteBlock{} == 0);

inline ByteBlock LoadByteBlock(const char* at) {
    ByteBlock block;
    std::memcpy(&block, at, sizeof block);
    return block;
}

// The first lane for which the comparison held; sizeof(ByteBlock) when there is none.
inline size_t FirstLane(ByteMask mask) {
    static_assert(std::endian::native == std::endian::little);
    const auto [low, high] = std::bit_cast<std::array<uint64_t, 2>>(mask);
    if (!(low | high)) return sizeof(ByteBlock);
    return low ? std::countr_zero(low) / 8 : sizeof low + std::countr_zero(high) / 8;
}

// The first position from `at` up to `end` that `test` marks, given the position of a block. Fewer positions than a
// block has are left to the caller: the result is then `at`.
template <class Test>
size_t FindInBlocks(size_t at, size_t end, Test test) {
    if (at + sizeof(ByteBlock) > end) return at;
    const size_t lastBlock = end - sizeof(ByteBlock);
    for (; at < lastBlock; at += sizeof(ByteBlock))
        if (const size_t lane = FirstLane(test(at)); lane < sizeof(ByteBlock)) return at + lane;
    return lastBlock + FirstLane(test(lastBlock));
}
