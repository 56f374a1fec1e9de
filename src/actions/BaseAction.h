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
    bool checkDone() const { return done_ == Done::Ask ? isDone() : done_ == Done::Yes; }

    // An action waiting for ever: its steps change nothing and it is never done (until it is
    // `reset`). Holders and combinators pass over it instead of stepping it, so a body that
    // only waits costs nothing a frame.
    bool isParked() const { return parked_; }
    // The action keeps its `isDone` answer in its flag, so `checkDone` reads it without a call.
    bool keepsDoneFlag() const { return done_ != Done::Ask; }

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
    explicit BaseAction(KeepsDoneFlag) : done_(Done::No) {}

    bool isDoneFlag() const { return done_ == Done::Yes; }
    void setDoneFlag(bool done) { done_ = done ? Done::Yes : Done::No; }
    void setParked(bool parked) { parked_ = parked; }

private:
    // One byte, so that a walk over children tests it with one load.
    enum class Done : std::uint8_t { No, Yes, Ask };
    Done done_ = Done::Ask;
    bool parked_ = false;
};
