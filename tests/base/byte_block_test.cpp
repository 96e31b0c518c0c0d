#include "base/byte_block.h"

#include <gtest/gtest.h>

#include <string>

// Whatever the length, the start and the place of the mark, a block scan finds what a loop over the bytes finds, or
// leaves the last few bytes to its caller.
TEST(ByteBlock, FindsTheFirstMarkWhereverTheBlocksFall) {
    for (size_t size = 0; size <= 80; ++size) {
        for (size_t mark = 0; mark <= size; ++mark) {
            std::string text(size, 'a');
            if (mark < size) text[mark] = 'x';
            for (size_t from = 0; from <= size; ++from) {
                const size_t found = FindInBlocks(
                    from, size, [&](size_t block) { return LoadByteBlock(&text[block]) == static_cast<char>('x'); });
                const size_t expected = from + sizeof(ByteBlock) > size ? from : mark >= from ? mark : size;
                ASSERT_EQ(found, expected) << "size " << size << " mark " << mark << " from " << from;
            }
        }
    }
}
