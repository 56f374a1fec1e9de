#pragma once

#include "map/BaseUnit.h"

#include "engine/base/Vec2.h"

#include <cstdint>
#include <string>

class ActionWrapper;

// The hero on the world map: it walks from cell to cell, playing the walking animation of
// its direction, and stands facing the way it last walked.
class HeroUnit : public BaseUnit {
public:
    // The walking directions, named by the screen diagonal they follow.
    static constexpr int32_t kStanding = -1;
    static constexpr int32_t kLeftBottom = 0;
    static constexpr int32_t kRightTop = 1;
    static constexpr int32_t kRightBottom = 2;
    static constexpr int32_t kLeftTop = 3;

    explicit HeroUnit(UnitType type) : BaseUnit(type, std::string()) {}

    // Drawn over everything of its depth; takes no taps.
    void setView(AUnitView* view) override;
    // Starts the walking animation towards next when the direction changes; does not move.
    void setNextPosition(engine::Vec3 next);
    // Stands facing the last walking direction.
    void stop();
    // The view slides from `from` to `to` (screen positions) in `duration` seconds while the
    // returned action is stepped; the grid position stays.
    ActionWrapper* move(float duration, engine::Vec2 from, engine::Vec2 to);

    void setHeroId(std::string heroId) { heroId_ = std::move(heroId); }
    const std::string& getHeroId() const { return heroId_; }
    int32_t getDirection() const { return direction_; }

private:
    std::string heroId_;
    int32_t direction_ = kStanding;
};
