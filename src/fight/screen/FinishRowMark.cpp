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
    // The row: as wide as the line, from its top up one step.
    const float unit = static_cast<float>(geometry_.scale);
    const float left = static_cast<float>(geometry_.originX) + unit * (finish->getBox2DPosition().x - finish->getBox2DSize().x);
    const float bottom = static_cast<float>(geometry_.originY) + unit * finishTop;
    band_->setPosition(left, bottom);
    band_->setContentSize({unit * 2.0f * finish->getBox2DSize().x, unit * GameplayCore::kFinishReach});
    const float swing = 0.5f - 0.5f * engine::portable::cos(2.0f * std::numbers::pi_v<float> * time_ / kPulseTime);
    band_->setOpacity(static_cast<std::uint8_t>(std::lround(kLowOpacity + (kHighOpacity - kLowOpacity) * swing)));
    band_->setVisible(true);
    time_ += dt;
}
