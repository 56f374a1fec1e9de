/*
 * Times the splash and chooses the screen that follows. Construction queues a delay ending in
 * goTo, update feeds frame time to that sequence, and onClick takes the shortcut; both routes meet
 * in goTo, which reads the stored progress and calls the view.
 */
#include "app/SplashPresenter.h"

#include "app/ASplashView.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/StepActs.h"
#include "platform/AnalyticWrapper.h"
#include "resources/LevelState.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include <cassert>

SplashPresenter::SplashPresenter(ASplashView* view) : view_(view) {
    assert(view_);
    init();
}

void SplashPresenter::init() {
    AnalyticWrapper::logScreen(kScreenName);
    setGameplaySequence(InfinitySequence::create({getDelay(kDelay), StepActs::once([this] { goTo(); })}));
}

void SplashPresenter::update(float dt) {
    sequence_.update(dt);
}

void SplashPresenter::onClick() {
    AnalyticWrapper::logViewItemChecked(kClickItem);
    // Must come before goTo: the view may stay on the splash, and update would still be advancing
    // the old delay.
    setGameplaySequence(StepActs::once([] {}));
    goTo();
}

void SplashPresenter::goTo() {
    if (!view_)
        return;
    const auto& progress =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    // Any state but Success, including a level started and lost, leads to the tutorial again.
    if (progress.getLevelProgress(kTutorialLevel).state == LevelState::Success)
        view_->gotoMap();
    else
        view_->gotoTutorial();
}
