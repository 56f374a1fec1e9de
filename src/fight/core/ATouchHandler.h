/*
 * Declares the four touch callbacks, each given the touches as a group together with their event.
 */
#pragma once

#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

// Receives the touches of the fight screen.
class ATouchHandler {
public:
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) = 0;
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) = 0;
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) = 0;
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) = 0;

protected:
    // Protected and not virtual, so nobody can delete a handler through this interface.
    ~ATouchHandler() = default;
};
