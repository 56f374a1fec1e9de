/*
 * Measures live heap bytes through glibc's `mallinfo2` while holding 1024 small blocks that drain
 * the thread's cache.
 */
#include "support/HeapInUse.h"

#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace testkit {

bool heapCountsBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

std::size_t heapInUse() {
    constexpr std::size_t kCachedSizes = 64;
    constexpr std::size_t kPerSize = 16;
    std::vector<void*> held;
    // Reserved up front so the vector does not reallocate among the blocks.
    held.reserve(kCachedSizes * kPerSize);
    for (std::size_t size = 0; size < kCachedSizes; ++size) {
        for (std::size_t i = 0; i < kPerSize; ++i) {
            // Sizes run from 24 to 1032 bytes in steps of 16.
            void* block = std::malloc(24 + 16 * size);
            // The volatile write keeps the compiler from dropping the allocation.
            static_cast<volatile char*>(block)[0] = 1;
            held.push_back(block);
        }
    }
    const struct mallinfo2 info = mallinfo2();
    for (void* block : held)
        std::free(block);
    return info.uordblks + info.hblkhd;
}

} // namespace testkit
