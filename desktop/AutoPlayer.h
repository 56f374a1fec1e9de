#pragma once

#include "engine/base/Vec2.h"

class WorldPlayScene;

// Plays the fight on the screen by itself, for watching and for pictures of a fight in
// flight: whenever the running fight waits for a launch and no popup is up, it drags a finger
// from the middle of the window away from the lowest enemy still standing (`LowestEnemyAim`),
// one touch event a frame through the director, as the window's mouse would. It leaves the
// popups alone, so a won or lost fight stays on its popup.
//
//     AutoPlayer player;   // from now on, every frame
class AutoPlayer {
public:
    // Frames the player waits, once the fight is ready, before putting the finger down.
    static constexpr int kThinkFrames = 20;
    static constexpr int kDragMoves = 4;

    AutoPlayer();
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // The fight screen the running scene shows, or none.
    static WorldPlayScene* runningFight();
    // Where a drag that aims at `angle` (radians, 0 right, π/2 up) starting at `from` ends: the
    // fight aims from the end of the drag back to its start.
    static engine::Vec2 dragEnd(engine::Vec2 from, float angle);

    int getLaunches() const { return launches_; }

private:
    void frame();

    int waited_ = 0;
    int step_ = -1; // the touch event of the drag under way; -1: none
    int turn_ = 0;
    int launches_ = 0;
    engine::Vec2 from_;
    engine::Vec2 to_;
};
