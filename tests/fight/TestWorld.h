#pragma once

#include "fight/play/WorldBasePresenter.h"

// The body registry alone, with the level's part of the world left empty.
class TestWorld : public WorldBasePresenter {
public:
    using WorldBasePresenter::WorldBasePresenter;

    void win(int) override {}
    void fail(int) override {}
    void enableTouches(bool) override {}
    void cleanToDestoroy() override {}
    void step(float dt) override { worldStep(dt, 0.01f); }
    void handleExternalAct(ExternalAction) override {}
    void showTutorialAnimation() override {}
    void onWinToMap() override {}
    void onFailToMap() override {}
    void onToMap() override {}
};
