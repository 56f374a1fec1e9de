#pragma once

#include <cstddef>

// Memory for the game's actions. A tree of actions is walked every frame and its walk costs
// what it touches, so actions of one size are carved one after another from large slabs,
// with no allocator header between them, and freed blocks are reused for the next actions
// of that size. Slabs are kept for the rest of the run. Sizes above the largest class, and
// every size in sanitizer builds (so that they still see each block), go to the global
// operator new. Safe to use from any thread.
class ActionPool {
public:
    static constexpr std::size_t kLargest = 256;

    static void* allocate(std::size_t size);
    // `size` is the one given to `allocate`.
    static void deallocate(void* block, std::size_t size) noexcept;

    // False in sanitizer builds, where every block comes from the global operator new.
    static bool isPooling();

    // How many blocks the slabs have handed out so far (the global operator new counts the
    // rest), for measurements that must see every allocation.
    static std::size_t blocksHandedOut();
};
