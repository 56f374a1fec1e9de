#include "fight/screen/FinishRowMark.h"

#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/base/PortableMath.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The blob, creature or boss that would step onto the line, if any: one whose health is gone
// leaves at the end of the turn instead.
bool anyOneStepAway(WorldPlayPresenter& presenter, float finishTop) {
    for (GameBody* body : presenter.getCreatures())
        if (GameplayCore::isEnemy(*body) && body->getHealthPoints() >= 1.0f &&
            GameplayCore::stepsOntoFinish(*body, finishTop))
            return true;
    return false;
}

} // namespace

FinishRowMark::FinishRowMark(engine::Node* layer, int zOrder, FightGeometry geometry) : geometry_(geometry) {
    band_ = engine::LayerColor::create(kColour, 0.0f, 0.0f);
    band_->setVisible(false);
    band_->setLocalZOrder(zOrder);
    if (layer)
        layer->addChild(band_);
}

bool FinishRowMark::isShown() const {
    return band_->isVisible();
}

void FinishRowMark::update(float dt, WorldPlayPresenter* presenter) {
    GameBody* finish = presenter ? presenter->getCreatureFinish() : nullptr;
    const float finishTop = finish ? GameplayCore::finishTopOf(*finish) : 0.0f;
    const bool shown = finish && anyOneStepAway(*presenter, finishTop);
    if (!shown) {
        band_->setVisible(false);
        time_ = 0.0f;
        return;
    }
    // The row: from the line's top up one step, across the arena (the line reaches under the
    // rails).
    const float unit = static_cast<float>(geometry_.scale);
    const engine::Rect& arena = WorldPlayPresenter::kFrame;
    const float left = std::max(arena.getMinX(), finish->getBox2DPosition().x - finish->getBox2DSize().x);
    const float right = std::min(arena.getMaxX(), finish->getBox2DPosition().x + finish->getBox2DSize().x);
    band_->setPosition(static_cast<float>(geometry_.originX) + unit * left,
                       static_cast<float>(geometry_.originY) + unit * finishTop);
    band_->setContentSize({unit * std::max(0.0f, right - left), unit * GameplayCore::kFinishReach});
    const float swing =
        0.5f - 0.5f * engine::portable::cos(2.0f * std::numbers::pi_v<float> * time_ / kPulseTime);
    band_->setOpacity(
        static_cast<std::uint8_t>(std::lround(kLowOpacity + (kHighOpacity - kLowOpacity) * swing)));
    band_->setVisible(true);
    time_ += dt;
}
