#pragma once

class GameBody;

// What the view of a fight does on top of the rules when something happens: hit flashes,
// squashes, sparks, a shake. None of it changes a body, a time or a turn.
class AFightEffects {
public:
    virtual ~AFightEffects() = default;
    // A creature took `points` of damage (negative); `defeated` when no health is left.
    virtual void creatureHit(GameBody* body, int points, bool defeated) = 0;
    // The hero has reached its finish line and is about to be put onto it.
    virtual void heroLanding(GameBody* hero) = 0;
    // The last enemy is gone: the win's coins are collected now and its popup follows.
    virtual void fightWon() = 0;
};

// The effects of the fight on screen, if any: the fight screen installs its own when the game's
// configuration has them on and takes them away when it goes. Without one (the headless fight,
// the tools, a view with effects off) every caller does exactly what it did without effects.
class FightEffects {
public:
    // Not owned: the fight screen that installed it; none when effects are off.
    static AFightEffects* sink() { return sink_; }
    static bool on() { return sink_ != nullptr; }
    static void install(AFightEffects* sink) { sink_ = sink; }
    // Takes `sink` away if it is the one installed (a later fight may have put its own).
    static void remove(const AFightEffects* sink) {
        if (sink_ == sink)
            sink_ = nullptr;
    }

private:
    static inline AFightEffects* sink_ = nullptr;
};
