/*
 * Makes a fixed pool of dots and two buttons once, then only moves, shows, hides or retextures
 * them in `refresh`. Taps change the presenter alone, and the nodes follow at the next `refresh`.
 */
#include "fight/screen/FightPlayAids.h"

#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/screen/WorldPlayScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

namespace {

// Space between two buttons of the row, in window pixels at the fit's scale.
constexpr float kButtonGap = 24.0f;

} // namespace

FightPlayAids::FightPlayAids(WorldPlayScene& screen) : screen_(screen) {
    for (int i = 0; i < kDots; ++i) {
        engine::ImageView* dot = createScreenPicture(kDotImage);
        dot->setVisible(false);
        screen.addNode(dot, WorldPlayScene::kGameLayer);
        dots_.push_back(dot);
    }
    engine::Button* pause = screen.getPauseButton();
    // Right to left from the pause: fast-forward, then recall, all hanging from the same top.
    engine::Vec2 at = pause->getPosition();
    // Copying the pause's anchor and scale makes this the distance between neighbours: width 100,
    // fit scale 1 and button scale 0.5 give (100 + 24) × 0.5 = 62. The gap holds only while the
    // pictures are equally wide.
    const float step = (pause->getContentSize().width + kButtonGap * screen.getArenaFit().scale) *
                       pause->getScaleX();
    for (engine::Button** button : {&fastForward_, &recall_}) {
        const char* image = button == &fastForward_ ? kFastForwardImage : kRecallImage;
        *button = engine::Button::create(image, image, image);
        (*button)->setAnchorPoint(pause->getAnchorPoint());
        (*button)->setScale(pause->getScaleX());
        at.x -= step;
        (*button)->setPosition(at);
        (*button)->setVisible(false);
        screen.addNode(*button, WorldPlayScene::kFrontLayer);
    }
    // The listeners capture `this`, so this object must outlive any tap; the presenter is looked
    // up at each tap because there may be none.
    fastForward_->addClickEventListener([this](engine::Ref*) {
        if (WorldPlayPresenter* presenter = screen_.getWorldPlayPresenter())
            presenter->setFastForward(!presenter->isFastForward());
    });
    recall_->addClickEventListener([this](engine::Ref*) {
        if (WorldPlayPresenter* presenter = screen_.getWorldPlayPresenter())
            presenter->recall();
    });
}

void FightPlayAids::refresh(const WorldPlayPresenter* presenter, bool covered) {
    const bool shown = presenter && !covered;
    // Preview dots beyond the pool are dropped, and a null presenter is not read.
    const std::size_t count = shown ? std::min(presenter->getAimPreview().dots.size(), dots_.size()) : 0;
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        dots_[i]->setVisible(i < count);
        if (i < count)
            dots_[i]->setPosition(presenter->screenPosition(presenter->getAimPreview().dots[i]));
    }
    const bool on = shown && presenter->isFastForward();
    // Fast-forward that is already on keeps its button, so it can still be switched off when
    // `canFastForward` says no.
    fastForward_->setVisible(shown && (on || presenter->canFastForward()));
    // Textures are loaded only on a change; being covered counts as off, so the picture is swapped
    // back while hidden.
    if (on != fastForwardShownOn_) {
        const char* image = on ? kFastForwardOnImage : kFastForwardImage;
        fastForward_->loadTextures(image, image, image);
        fastForwardShownOn_ = on;
    }
    recall_->setVisible(shown && presenter->canRecall());
}

float FightPlayAids::rowLeft() const {
    // Recall is placed last, so it is leftmost, and it counts even while hidden, which keeps the
    // edge steady.
    const engine::Button* last = recall_;
    return last->getPosition().x -
           last->getAnchorPoint().x * last->getContentSize().width * last->getScaleX();
}

int FightPlayAids::visibleDots() const {
    return static_cast<int>(std::count_if(dots_.begin(), dots_.end(), [](const engine::ImageView* dot) {
        return dot->isVisible();
    }));
}
