#pragma once

#include "engine/base/Vec2.h"

// Plays the fight on the screen by itself, for watching and for pictures of a fight in
// flight: whenever the running fight waits for a launch and no popup is up, it drags a finger
// from the middle of the window away from the lowest enemy still standing (`LowestEnemyAim`,
// `LaunchGesture`). It looks at the screen after each frame's updates and queues the drag on the
// director, which delivers it between frames, one touch event a frame, as the window's mouse
// would. It leaves the popups alone, so a won or lost fight stays on its popup.
//
//     AutoPlayer player;   // from now on, every frame
class AutoPlayer {
public:
    // Frames the player waits, once the fight is ready, before putting the finger down.
    static constexpr int kThinkFrames = 20;

    AutoPlayer();
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Drags whose release has reached the fight.
    int getLaunches() const { return launches_; }

private:
    void frame();

    int waited_ = 0;
    bool dragging_ = false; // a drag is queued and not yet all delivered
    int turn_ = 0;
    int launches_ = 0;
};
