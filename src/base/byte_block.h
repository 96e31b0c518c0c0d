#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
#ifdef __SSE2__
    // One bit a lane, in one instruction.
    const auto lanes = static_cast<uint32_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(mask)));
    return lanes == 0 ? sizeof(ByteBlock) : std::countr_zero(lanes);
#else
    static_assert(std::endian::native == std::endian::little);
    using Halves = std::array<uint64_t, 2>;
    const auto [low, high] = std::bit_cast<Halves>(mask);
    if (!(low | high)) return sizeof(ByteBlock);
    return low ? std::countr_zero(low) / 8 : sizeof low + std::countr_zero(high) / 8;
#endif
}

// The first position from `at` up to `end` that `test` marks, given the position of a block. Fewer positions than a
// block has are left to the caller: the result is then `at`.
template <class Test>
size_t FindInBlocks(size_t at, size_t end, Test test) {
    if (at + sizeof(ByteBlock) > end) return at;
    const size_t lastBlock = end - sizeof(ByteBlock);
#ifdef __SSE2__
    // Two blocks a turn, with one branch for both.
    const auto lanes = [](ByteMask mask) {
        return static_cast<uint32_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(mask)));
    };
    for (; at + sizeof(ByteBlock) < lastBlock; at += 2 * sizeof(ByteBlock))
        if (const uint32_t both = lanes(test(at)) | lanes(test(at + sizeof(ByteBlock))) << sizeof(ByteBlock))
            return at + std::countr_zero(both);
#endif
    for (; at < lastBlock; at += sizeof(ByteBlock))
        if (const size_t lane = FirstLane(test(at)); lane < sizeof(ByteBlock)) return at + lane;
    return lastBlock + FirstLane(test(lastBlock));
}
