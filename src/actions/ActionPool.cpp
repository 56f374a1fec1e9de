/*
 * Serves small requests from per-size free lists and slabs behind one mutex. A request is rounded
 * up to 16 bytes, which picks its class; the class reuses a freed block first, then carves from
 * its newest slab, and takes a new slab when that one is used up. Freeing works out the class
 * again from the size, so both calls must be given the same size and make the same choice between
 * pool and global operator new.
 */
#include "actions/ActionPool.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define BOUNCE_ACTION_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define BOUNCE_ACTION_POOL_BYPASS 1
#endif
#endif

namespace {

constexpr std::size_t kGrain = 16; // every block is aligned to this, like the global new
// 256 / 16 gives 16 classes, for blocks of 16, 32 and so on up to 256 bytes.
constexpr std::size_t kClasses = ActionPool::kLargest / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

// The link is written into the freed block itself, so a free list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr; // the untouched rest of the newest slab
    char* end = nullptr;
};

class Pool {
public:
    void* allocate(std::size_t size) {
        std::lock_guard lock(mutex_);
        SizeClass& c = classes_[classOf(size)];
        if (FreeBlock* block = c.free) {
            c.free = block->next;
            // Reused blocks count too, and freeing never lowers the total.
            ++handedOut_;
            return block;
        }
        const std::size_t bytes = blockBytes(size);
        // Also true for a class that has no slab yet, as both pointers start out null.
        if (c.next == c.end) {
            if (slabs_.size() == slabs_.capacity()) // room first, so no slab is lost if this throws
                slabs_.reserve(std::max<std::size_t>(16, 2 * slabs_.capacity()));
            char* slab = static_cast<char*>(::operator new(kSlabBytes));
            slabs_.push_back(slab);
            c.next = slab;
            // The end is cut to a whole number of blocks so that next lands on it exactly: 48-byte
            // blocks fit 1365 times, ending at 65520 and leaving 16 bytes unused.
            c.end = slab + kSlabBytes / bytes * bytes;
        }
        void* block = c.next;
        c.next += bytes;
        ++handedOut_;
        return block;
    }

    void deallocate(void* block, std::size_t size) noexcept {
        std::lock_guard lock(mutex_);
        SizeClass& c = classes_[classOf(size)];
        c.free = new (block) FreeBlock{c.free};
    }

    std::size_t handedOut() {
        std::lock_guard lock(mutex_);
        return handedOut_;
    }

private:
    static std::size_t blockBytes(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
    // A size of 40 rounds to 48 and gives class 2. Zero would wrap around, so callers must keep it
    // out.
    static std::size_t classOf(std::size_t size) { return blockBytes(size) / kGrain - 1; }

    std::mutex mutex_;
    std::size_t handedOut_ = 0;
    std::array<SizeClass, kClasses> classes_{};
    std::vector<void*> slabs_; // kept, not freed: the pool lives as long as the process
};

[[maybe_unused]] Pool& pool() { // unused where the pool is bypassed
    // Never destroyed: actions released by other static objects at exit still find it.
    static Pool* instance = new Pool;
    return *instance;
}

} // namespace

void* ActionPool::allocate(std::size_t size) {
#ifdef BOUNCE_ACTION_POOL_BYPASS
    return ::operator new(size);
#else
    if (size == 0 || size > kLargest)
        return ::operator new(size);
    return pool().allocate(size);
#endif
}

void ActionPool::deallocate(void* block, std::size_t size) noexcept {
#ifdef BOUNCE_ACTION_POOL_BYPASS
    (void)size;
    ::operator delete(block);
#else
    if (!block)
        return;
    if (size == 0 || size > kLargest)
        ::operator delete(block);
    else
        pool().deallocate(block, size);
#endif
}

bool ActionPool::isPooling() {
#ifdef BOUNCE_ACTION_POOL_BYPASS
    return false;
#else
    return true;
#endif
}

std::size_t ActionPool::blocksHandedOut() {
#ifdef BOUNCE_ACTION_POOL_BYPASS
    return 0;
#else
    return pool().handedOut();
#endif
}
