#pragma once

class GameBody;
class WorldPlayScene;

// The life of a fight's standing bodies, over the rules and apart from them. The resting hero,
// and every standing creature whose art has no idle loop of its own, breathe (a slow, small
// pulse about their feet that keeps their area); every standing body blinks now and then where
// its art has a picture of it with its eyes shut (see `B2BaseSprite::blink`); while the player
// drags an aim, every standing creature leans a little towards the hero (and the hero, getting
// ready, rests no more). Only the parts of the pictures move: no body, no time of the fight, no
// health label.
//
// Lifecycle: made by the fight screen when the view's effects are on, stepped from the
// screen's update (so it rests with the screen), and destroyed with it.
class FightLife {
public:
    // The breath's reach (a share of the size) and its length in seconds.
    static constexpr float kBreath = 0.035f;
    static constexpr float kBreathTime = 1.8f;
    // A blink every few seconds, each body at its own moment, the eyes shut for a moment.
    static constexpr float kBlinkEvery = 3.3f;
    static constexpr float kBlinkTime = 0.13f;
    // The lean towards the hero at most (degrees), reached where the hero stands this many
    // physics units or more to the side, and how quickly a lean follows (a share a second).
    static constexpr float kLean = 7.0f;
    static constexpr float kLeanReach = 3.0f;
    static constexpr float kLeanRate = 10.0f;

    explicit FightLife(WorldPlayScene& screen) : screen_(screen) {}

    void update(float dt);
    float getTime() const { return time_; }

private:
    // Poses one body; `hero` for the hero's body, `heroX` where the hero's picture stands.
    void live(GameBody* body, bool hero, bool aiming, float heroX, float dt);

    // Owns this object.
    WorldPlayScene& screen_;
    float time_ = 0.0f;
    // Breaths are spread over the bodies as the view first sees them.
    int seen_ = 0;
};
