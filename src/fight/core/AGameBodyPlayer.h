#pragma once

// What the level and the turn machine ask of the hero's body beyond the operations of every
// game body: get ready when a finger goes down, show the aim, and take off once launched.
// The hero's body class implements it beside `GameBody`.
class AGameBodyPlayer {
public:
    // The launch speed in physics units per second, whatever the length of the drag.
    static constexpr float kPlayerVelocity = 35.0f;

    virtual void getReady() = 0;
    // Shows the aim angle (radians) on the hero's direction dial.
    virtual void turn(float angle) = 0;
    // Called right after the launch velocity is set, only while the hero is `Idle`.
    virtual void start() = 0;

protected:
    ~AGameBodyPlayer() = default;
};
