#pragma once

#include "app/ASplashView.h"
#include "base/GameIds.h"

#include "fight/core/MapSceneFactory.h"
#include "fight/play/WorldPlayPresenter.h"
#include "toolkit/BaseWhiteLayer.h"

#include <map>
#include <memory>
#include <string>

class SplashPresenter;

namespace engine {
class Button;
class Text;
class Scene;
} // namespace engine

// The first screen of the game: the splash picture over the whole window, as one button. It
// owns its presenter, forwards the frame tick and the tap to it, and carries out where the
// presenter sends the player: the tutorial fight or the world map, each replacing the splash.
//
// Lifecycle: `scene` makes it inside an engine scene that the launch runs; the replacement
// destroys it, and its presenter with it, at the start of the next frame.
class SplashScene : public BaseWhiteLayer, public ASplashView {
public:
    static constexpr const char* kScreenName = "SplashScene";
    static constexpr const char* kSplashImage = "splash.png";
    static constexpr const char* kLocationId = GameIds::kStartLocation;
    static constexpr const char* kTutorialLevel = GameIds::kTutorialLevel;
    static constexpr const char* kLocationArg = "location";

    // An engine scene holding a splash screen; the arguments are not used. `toMap` builds the
    // world map, for the splash and for the fights it leads to; `GameMapScene::scene` unless
    // another is given.
    static engine::Scene* scene(const std::map<std::string, std::string>& arguments,
                                MapSceneFactory toMap = {});
    ~SplashScene() override;

    bool init(const std::map<std::string, std::string>& arguments);
    void update(float dt) override;

    // ASplashView
    void gotoMap() override;
    void gotoTutorial() override;

    SplashPresenter* getPresenter() const { return presenter_.get(); }
    engine::Button* getButton() const { return button_; }
    // "TAP TO START", pulsing under the picture; none with the view's effects off.
    engine::Text* getTapHint() const { return tapHint_; }
    static constexpr const char* kTapHintText = "TAP TO START";
    // Seconds of one pulse of the hint.
    static constexpr float kPulseTime = 1.2f;

protected:
    explicit SplashScene(MapSceneFactory toMap);

private:
    MapSceneFactory toMap_;
    engine::Button* button_ = nullptr; // owned by the screen's tree; none before init
    // A child of this screen, owned by the node tree; none with the view's effects off.
    engine::Text* tapHint_ = nullptr;
    float pulseClock_ = 0.0f;
    std::unique_ptr<SplashPresenter> presenter_;
};
