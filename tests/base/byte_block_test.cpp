#include "base/byte_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Whatever the length, the start and the place of the mark, a block scan finds what a loop over the bytes finds, or
// leaves the last few bytes to its caller.
TEST(ByteBlock, FindsTheFirstMarkWhereverTheBlocksFall) {
    // Far enough for every way through the blocks, and with a second mark a block behind the first.
    for (size_t size = 0; size <= 160; ++size) {
        for (size_t mark = 0; mark <= size; ++mark) {
            std::string text(size, 'a');
            if (mark < size) text[mark] = 'x';
            if (mark + 20 < size) text[mark + 20] = 'x';
            for (size_t from = 0; from <= size; ++from) {
                const size_t found = FindInBlocks(
                    from, size, [&](size_t block) { return LoadByteBlock(&text[block]) == static_cast<char>('x'); });
                const size_t expected = from + sizeof(ByteBlock) > size ? from : std::min(text.find('x', from), size);
                ASSERT_EQ(found, expected) << "size " << size << " mark " << mark << " from " << from;
            }
        }
    }
}
