#pragma once

#include "fight/core/FightEffects.h"

#include "engine/base/Vec2.h"

class WorldPlayScene;

// The fight screen's own effects on a hit, over the rules and apart from them: a white flash
// over the body and a squash towards the hit, sparks off the point of contact, a count of the
// hits of one flight ("×3") from the second on, and a short shake of the arena when a
// creature is defeated or the boss is hit. Everything runs as the screen's animations, so it
// pauses with the screen, and nothing of it changes a body or a time of the fight.
class HitEffects : public AFightEffects {
public:
    static constexpr const char* kFlashImage = "ui/hit_flash.png";
    static constexpr const char* kSparkImage = "ui/hit_spark.png";
    static constexpr int kSparks = 5;
    static constexpr float kFlashTime = 0.12f;
    static constexpr float kSquashTime = 0.16f;
    static constexpr float kSparkTime = 0.3f;
    static constexpr float kShakeTime = 0.2f;
    // The shake's reach and the sparks' flight, in design units (they follow the profile).
    static constexpr float kShakeReach = 40.0f;
    static constexpr float kSparkFlight = 320.0f;

    explicit HitEffects(WorldPlayScene& screen) : screen_(screen) {}

    void creatureHit(GameBody* body, int points, bool defeated) override;
    // The hero's picture glides onto its line instead of jumping there.
    void heroLanding(GameBody* hero) override;
    // A short celebration over the arena, while the last coins fly and before the popup.
    void fightWon() override;
    // Once a frame: a new aim starts a new count of hits.
    void update();

    int getHitsThisFlight() const { return hits_; }
    bool isShaking() const { return shaking_; }

private:
    void flash(GameBody* body);
    void squash(GameBody* body, engine::Vec2 towards);
    void sparks(engine::Vec2 at);
    void countHit(engine::Vec2 at);
    void shake();

    // Owns this object.
    WorldPlayScene& screen_;
    int hits_ = 0;
    // Each shake has a number; a later one takes over from a running one.
    int shakeNumber_ = 0;
    bool shaking_ = false;
};
