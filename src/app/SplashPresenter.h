#pragma once

#include "app/ASplashPresenter.h"

#include "actions/ImmediateSequenceHolder.h"
#include "fight/play/WorldPlayPresenter.h"

class ASplashView;
class BaseAction;

// The splash screen's logic: waits two seconds of frame time, or for a tap, and then sends the
// player to the tutorial fight until the tutorial has been won, and to the world map after.
//
// Its one action is the timed departure; a tap replaces it at once with an action that does
// nothing, so the timer can never fire after the player has left.
class SplashPresenter : public ASplashPresenter {
public:
    static constexpr const char* kScreenName = "screen_splash";
    static constexpr const char* kClickItem = "splash_scene_click";
    static constexpr const char* kTutorialLevel = GameIds::kTutorialLevel;
    static constexpr float kDelay = 2.0f;

    // `view` must outlive the presenter (the screen owns it). Reports the screen and starts
    // the timer.
    explicit SplashPresenter(ASplashView* view);

    void update(float dt) override;
    void onClick() override;

    void setGameplaySequence(BaseAction* action) { sequence_.setGameplaySequence(action); }
    BaseAction* getCurrentAction() const { return sequence_.getCurrent(); }

private:
    void init();
    // The tutorial until it has been won, then the map.
    void goTo();

    ASplashView* view_; // not owned: the screen that owns this presenter; never null
    ImmediateSequenceHolder sequence_;
};
