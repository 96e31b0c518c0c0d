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
    constexpr size_t kBlock = sizeof(ByteBlock);
    const auto lanes = [](ByteMask mask) {
        return static_cast<uint32_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(mask)));
    };
    // Two blocks a turn, with one branch for both.
    const auto findInTwo = [&](size_t block) { return lanes(test(block)) | lanes(test(block + kBlock)) << kBlock; };
    // What is looked for is often near, so the first turn takes two. Farther on, through a document's text, four a
    // turn, whose masks are merged before their lanes are taken.
    if (at + kBlock < lastBlock) {
        if (const uint32_t both = findInTwo(at)) return at + std::countr_zero(both);
        at += 2 * kBlock;
    }
    for (; at + 3 * kBlock < lastBlock; at += 4 * kBlock) {
        const ByteMask first = test(at), second = test(at + kBlock);
        const ByteMask third = test(at + 2 * kBlock), fourth = test(at + 3 * kBlock);
        if (lanes(first | second | third | fourth) == 0) continue;
        const uint64_t low = lanes(first) | lanes(second) << kBlock, high = lanes(third) | lanes(fourth) << kBlock;
        return at + std::countr_zero(low | high << 2 * kBlock);
    }
    for (; at + kBlock < lastBlock; at += 2 * kBlock)
        if (const uint32_t both = findInTwo(at)) return at + std::countr_zero(both);
#endif
    for (; at < lastBlock; at += sizeof(ByteBlock))
        if (const size_t lane = FirstLane(test(at)); lane < sizeof(ByteBlock)) return at + lane;
    return lastBlock + FirstLane(test(lastBlock));
}
