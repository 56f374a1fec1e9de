#pragma once

#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

#include <string>

// The world map's presenter as the map screen, its cells and its units see it: the frame
// tick, the projection between grid and screen, and the hero shop's buttons.
class AMapPresenter {
public:
    virtual ~AMapPresenter() = default;
    // Back to idle, taking taps again; the screen calls it whenever a popup closes.
    virtual void initWithIdleAction() = 0;
    virtual void update(float dt) = 0;
    virtual engine::Vec2 coorFromPos(engine::Vec3 position) = 0;
    virtual engine::Vec3 posFromCoors(engine::Vec2 coordinates) = 0;
    virtual int zOrderFromPos(engine::Vec3 position) = 0;
    virtual void onHeroesBtnClicked() = 0;
    virtual void heroSelected(std::string heroId) = 0;
    virtual void onHeroBuyClicked(std::string heroId) = 0;
    virtual void onHeroeUseClicked(std::string heroId) = 0;
    virtual void onHeroeUpClicked(std::string heroId) = 0;
    virtual void onBackClicked() = 0;
};
