/*
 * Checks that pool blocks of many sizes are aligned and do not overlap, that threads allocating at
 * once get separate memory, and that a destroyed action's block is reused. Overlap is found by
 * filling each block with a byte pattern and looking for changed bytes before it is freed.
 */
#include "BalancedTest.h"

#include "actions/ActionPool.h"
#include "actions/LambdaAction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Block {
    void* memory;
    std::size_t size;
    unsigned char pattern;
};

Block take(std::size_t size, unsigned char pattern) {
    void* memory = ActionPool::allocate(size);
    std::memset(memory, pattern, size);
    return {memory, size, pattern};
}

bool intact(const Block& block) {
    const auto* bytes = static_cast<const unsigned char*>(block.memory);
    for (std::size_t i = 0; i < block.size; ++i)
        if (bytes[i] != block.pattern)
            return false;
    return true;
}

} // namespace

TEST(ActionPoolTest, BlocksOfEverySizeAreAlignedAndKeepTheirOwnBytes) {
    std::vector<Block> blocks;
    unsigned char pattern = 1;
    // The sizes lie on both sides of 16 and 256. Eleven sizes times 40 copies keep 440 blocks live
    // at once, so the pattern byte wraps and a value returns only 256 blocks later.
    for (std::size_t size : {1u, 15u, 16u, 17u, 48u, 80u, 96u, 255u, 256u, 257u, 4000u})
        for (int copy = 0; copy < 40; ++copy)
            blocks.push_back(take(size, pattern++));

    for (const Block& block : blocks) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % 16, 0u) << block.size;
        EXPECT_TRUE(intact(block)) << block.size;
    }
    for (const Block& block : blocks)
        ActionPool::deallocate(block.memory, block.size);
}

TEST(ActionPoolTest, ThreadsMakingAndFreeingBlocksAtOnceDoNotShareOne) {
    auto work = [](unsigned char pattern, bool* ok) {
        std::vector<Block> live;
        for (int round = 0; round < 2000; ++round) {
            // Sizes cycle through 16, 32 and so on to 128. Every third round frees the oldest
            // block, so frees and allocations interleave while 1334 of the 2000 blocks stay live
            // to the end.
            live.push_back(take(16 + (round % 8) * 16, pattern));
            if (round % 3 == 2) {
                *ok = *ok && intact(live.front());
                ActionPool::deallocate(live.front().memory, live.front().size);
                live.erase(live.begin());
            }
        }
        for (const Block& block : live) {
            *ok = *ok && intact(block);
            ActionPool::deallocate(block.memory, block.size);
        }
    };
    // Each thread writes only its own flag, and the flags are read after the joins, so no lock is
    // needed.
    bool ok[4] = {true, true, true, true};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(work, static_cast<unsigned char>(0xA0 + t), &ok[t]);
    for (std::thread& thread : threads)
        thread.join();
    for (bool each : ok)
        EXPECT_TRUE(each);
}

using ActionPoolActionTest = BalancedTest;

TEST_F(ActionPoolActionTest, AnActionGoneHandsItsBlockToTheNextActionOfItsSize) {
    if (!ActionPool::isPooling())
        GTEST_SKIP() << "sanitizer builds take every action from the global operator new";
    auto step = [](float) { return true; };
    LambdaAction* first = LambdaAction::create(step);
    // Kept only as an address to compare: the action itself is destroyed by endFrame below.
    const void* place = first;
    const std::size_t before = ActionPool::blocksHandedOut();
    endFrame(); // the last reference goes, through the engine's release

    LambdaAction* second = LambdaAction::create(step);
    EXPECT_EQ(static_cast<const void*>(second), place);
    // The counter goes up for a reused block too: it counts blocks handed out, not fresh memory.
    EXPECT_EQ(ActionPool::blocksHandedOut(), before + 1);
}
