#pragma once

#include "engine/base/Vec2.h"
#include "engine/events/Gesture.h"

#include <functional>
#include <string>

class PlayerProgressResource;

namespace engine {
class Node;
}

// What the campaign's players share: a finger on the window (every act queued on the director,
// which delivers it between frames, one touch event a frame), the voice its lines go out by,
// and the stop that ends the campaign short of its goal.
class CampaignHand {
public:
    // Frames a player waits before it acts on a screen or popup that has just appeared: popups
    // pop in over half a second, and a player takes a moment too.
    static constexpr int kThinkFrames = 40;

    using Say = std::function<void(const std::string& line)>;

    void setSay(Say say) { say_ = std::move(say); }
    void say(const std::string& line) const;

    // A tap on the middle of `node`; nothing for none.
    void tap(const engine::Node* node) const;
    void tapAt(engine::Vec2 at) const;
    void play(const engine::Gesture& gesture) const;
    // A tap or drag is under way: some of its touches wait for their frames.
    bool isBusy() const;

    // Stops the campaign, saying why; a second stop keeps the first reason.
    void stop(const std::string& reason);
    bool isStopped() const { return !stopReason_.empty(); }
    const std::string& getStopReason() const { return stopReason_; }

    // The player progress of the game being played, and its coins.
    static PlayerProgressResource& progress();
    static int coins();
    // The node is there and shown.
    static bool shown(const engine::Node* node);

private:
    Say say_;
    std::string stopReason_;
};
