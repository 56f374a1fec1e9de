/*
 * Builds the splash screen, pulses its tap hint and opens the scene that follows. Taps and frame
 * ticks both go to the presenter, which answers through `gotoTutorial` or `gotoMap`; these build
 * the next scene and hand it to the director. The map factory taken at construction serves both
 * routes, since the tutorial fight is given it too.
 */
#include "app/SplashScene.h"

#include "app/SplashPresenter.h"
#include "base/UniResourcesHelper.h"

#include "fight/screen/WorldPlayScene.h"
#include "map/GameMapScene.h"

#include "base/ScaledValue.h"
#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "resources/GameConfResource.h"
#include "resources/ResourcesPool.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr const char* kHintFont = "circe_extrabold.ttf";
// The palette's ink.
const engine::Color4B kHintColour{27, 47, 82, 255};

} // namespace

engine::Scene* SplashScene::scene(const std::map<std::string, std::string>& arguments,
                                  MapSceneFactory toMap) {
    engine::Scene* scene = engine::Scene::create();
    auto* screen = new SplashScene(std::move(toMap));
    // A screen whose `init` fails is not added, so the caller gets a scene without children, the
    // same sign `gotoMap` looks for in a map scene.
    if (engine::autoreleasedIfInitialised(screen, screen->init(arguments)))
        scene->addChild(screen);
    return scene;
}

// Calling an empty factory would throw, so `GameMapScene::scene` takes its place here and
// `gotoMap` can call `toMap_` unchecked.
SplashScene::SplashScene(MapSceneFactory toMap)
    : toMap_(toMap ? std::move(toMap) : MapSceneFactory(&GameMapScene::scene)) {
    presenter_ = std::make_unique<SplashPresenter>(this);
}

SplashScene::~SplashScene() = default;

bool SplashScene::init(const std::map<std::string, std::string>&) {
    scheduleUpdate();
    if (!BaseWhiteLayer::init())
        return false;
    const UniResourcesHelper* profile = UniResourcesHelper::getInstance();
    // Until a display profile is chosen, the layer's own size stands in for the window's.
    const engine::Size window = profile ? profile->getWinSize() : getSize();
    button_ = engine::Button::create(kSplashImage, kSplashImage, kSplashImage);
    button_->setPosition(0.5f * window.width, 0.5f * window.height);
    button_->addClickEventListener([this](engine::Ref*) { presenter_->onClick(); });
    addChild(button_);
    if (ResourcesPool::getInstance().getResource<GameConfResource>(ResourcesPool::kGameConf, "").effects) {
        tapHint_ = engine::Text::create(kTapHintText, kHintFont, scaledValue(200.0f));
        tapHint_->setTextColor(kHintColour);
        tapHint_->setAnchorPoint({0.5f, 0.5f});
        tapHint_->setPosition(0.5f * window.width, 0.065f * window.height);
        addChild(tapHint_);
    }
    return true;
}

void SplashScene::update(float dt) {
    if (tapHint_) {
        pulseClock_ = std::fmod(pulseClock_ + dt, kPulseTime);
        // The wave stays within 0 to 1, so the opacity fits its byte: at 0.3 s the sine is 1,
        // giving scale 1.06 and opacity 255; at 0.9 s it is -1, giving scale 1 and opacity 150.
        const float wave =
            0.5f + 0.5f * engine::portable::sin(2.0f * std::numbers::pi_v<float> * pulseClock_ / kPulseTime);
        tapHint_->setScale(1.0f + 0.06f * wave);
        tapHint_->setOpacity(static_cast<std::uint8_t>(150.0f + 105.0f * wave));
    }
    presenter_->update(dt);
}

void SplashScene::gotoTutorial() {
    engine::Director::getInstance()->replaceScene(WorldPlayScene::scene(kLocationId, kTutorialLevel, toMap_));
}

void SplashScene::gotoMap() {
    engine::Scene* map = toMap_({{kLocationArg, kLocationId}});
    if (!map || map->getChildren().empty()) {
        engine::logAt(engine::LogLevel::Warning,
                      "splash: no world map screen to open; staying on the splash");
        return;
    }
    engine::Director::getInstance()->replaceScene(map);
}
