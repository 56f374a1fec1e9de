#pragma once

#include "actions/ActionPool.h"
#include "engine/scene/Action.h"

#include <cstdint>
#include <new>

// The base of the game's open-ended actions: steps that run until their own `isDone` says
// they have finished, however long that takes. It adds `reset`, which rewinds an action
// (by default it does nothing), after the engine's action protocol. The game's actions are
// not copied: `clone` keeps the engine's answer, none.
class BaseAction : public engine::Action {
public:
    virtual void reset() {}

    // The answer of `isDone`. The combinators ask every child each frame; an action that
    // keeps its answer in a flag lets them read it without a virtual call.
    bool checkDone() const { return (flags_ & kAskDone) ? isDone() : (flags_ & kDoneFlag) != 0; }

    // An action waiting for ever: its steps change nothing and it is never done (until it is
    // `reset`). Holders and combinators pass over it instead of stepping it, so a body that
    // only waits costs nothing a frame.
    bool isParked() const { return (flags_ & kParkedFlag) != 0; }
    // The action keeps its `isDone` answer in its flag, so `checkDone` reads it without a call.
    bool keepsDoneFlag() const { return (flags_ & kAskDone) == 0; }

    // The three answers above as bits of one byte, so that a walk over children reads them
    // all with one load: the done flag, "`isDone` must be asked" (the done flag means nothing
    // then), and parked.
    enum Flag : std::uint8_t { kDoneFlag = 1, kAskDone = 2, kParkedFlag = 4 };
    std::uint8_t flags() const { return flags_; }

    // Actions live in the action pool, side by side with the actions made before them.
    static void* operator new(std::size_t size) { return ActionPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        ActionPool::deallocate(block, size);
    }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(block, size, alignment);
    }

protected:
    BaseAction() = default;
    // For an action whose `isDone` is exactly `isDoneFlag()` (it says so with a final
    // `isDone`) and which keeps the flag up to date with `setDoneFlag`.
    struct KeepsDoneFlag {};
    explicit BaseAction(KeepsDoneFlag) : flags_(0) {}

    bool isDoneFlag() const { return (flags_ & kDoneFlag) != 0; }
    // From here on the action keeps its answer in the flag.
    void setDoneFlag(bool done) {
        flags_ = static_cast<std::uint8_t>((flags_ & kParkedFlag) | (done ? kDoneFlag : 0));
    }
    // Both flags of an action that keeps its done flag, in one store.
    void storeFlags(bool done, bool parked = false) {
        flags_ = static_cast<std::uint8_t>((done ? kDoneFlag : 0) | (parked ? kParkedFlag : 0));
    }
    void setParked(bool parked) {
        flags_ = static_cast<std::uint8_t>(parked ? flags_ | kParkedFlag : flags_ & ~kParkedFlag);
    }

private:
    std::uint8_t flags_ = kAskDone;
};
