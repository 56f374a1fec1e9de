#pragma once

#include "fight/core/MapSceneFactory.h"

#include "engine/app/Application.h"
#include "engine/base/Size.h"

#include <string>
#include <utility>

namespace engine {
class Scene;
}

// The game as the engine sees it: reports the app opening and closing, fixes the display
// profile, the resource search paths and the changes of screen (cross-fades with the view's
// effects on, cuts with them off) at launch, and runs the first screen.
class GameApplication : public engine::Application {
public:
    GameApplication();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // Fixes the profile of a window of this size and puts its folders on the search paths:
    // "fonts", "pngs/<profile>", then "GameObjects" and "GameObjects/Editor".
    void initResourcesPath(const engine::Size& winSize);
    // The art folder of the window's profile ("res_xl" …).
    std::string getSearchPath(const engine::Size& winSize) const;
    // The design size of the window's profile.
    int getDesignedSize(const engine::Size& winSize) const;

    // How the screens open the world map, set before launch; `GameMapScene::scene` unless
    // another is set.
    void setMapSceneFactory(MapSceneFactory factory) { mapSceneFactory_ = std::move(factory); }

    static constexpr float kFrameInterval = 1.0f / 60.0f;
    // Seconds every change of screen cross-fades over while the view's effects are on.
    static constexpr float kScreenFadeTime = 0.25f;
    static constexpr const char* kWindowTitle = "My Game";

private:
    // Fades between screens unless the game's configuration turns the view's effects off.
    void initScreenFades();
    // The first screen of a launch: the splash.
    engine::Scene* createFirstScene() const;

    MapSceneFactory mapSceneFactory_;
};
