#pragma once

#include <cstdint>
#include <vector>

class GameMapPresenter;
class UnitView;

// Trees, rocks and houses that stand in front of the hero and over its picture fade to
// see-through while it is behind them, and back once it has gone on, so the hero is never
// lost behind a pine. Only their look changes: they still stand where they are and still
// block the way.
//
// Lifecycle: made by the map screen once the presenter has built the map, stepped by it every
// frame, gone with it.
class SeeThroughTrees {
public:
    static constexpr std::uint8_t kSeeThroughOpacity = 110;
    // Seconds from solid to see-through and back.
    static constexpr float kFadeTime = 0.2f;
    // The hero's body around its cell's point, in design units: half its width, how far its
    // feet are below the point and its head above it.
    static constexpr float kHeroHalfWidth = 200.0f;
    static constexpr float kHeroBelow = 340.0f;
    static constexpr float kHeroAbove = 380.0f;
    // The share of the hero's body a picture must cover to fade.
    static constexpr float kCovered = 0.12f;

    explicit SeeThroughTrees(const GameMapPresenter& presenter);

    void update(float dt);

private:
    bool inFrontOfHero(const UnitView& tree) const;

    const GameMapPresenter& presenter_; // not owned: the map screen's presenter, which outlives this
    std::vector<UnitView*> trees_;      // not owned: the static units' views, in the screen's map node
};
