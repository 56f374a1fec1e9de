#pragma once

#include <cstddef>

namespace testkit {

// True when the heap's own books count the bytes live blocks take (glibc's allocator); false
// under a sanitizer, whose allocator keeps books of its own.
bool heapCountsBytes();

// The bytes the heap holds for live blocks. The allocator keeps some freed small blocks per
// thread for quick reuse and counts them as in use, as many as the last frees happened to
// leave; taking every such cache empty first (and holding the blocks for the count) makes the
// figure depend only on what lives.
std::size_t heapInUse();

} // namespace testkit
