/*
 * Brings the game up and follows it in and out of the foreground. Launch keeps a fixed order: the
 * surface comes first because the window size picks the display profile, the profile then fixes
 * the scale and the search paths, and the first scene runs last, once paths and fade time are set.
 * Later pauses and resumes only stop or start the director's animation and report the change.
 */
#include "app/GameApplication.h"

#include "app/SplashScene.h"
#include "base/Resolution.h"
#include "base/UniResourcesHelper.h"
#include "platform/AnalyticWrapper.h"
#include "resources/GameConfResource.h"
#include "resources/ResourcesPool.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

GameApplication::GameApplication() {
    AnalyticWrapper::init();
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    AnalyticWrapper::logCommonAppOppen();
    createSurfaceIfMissing(kWindowTitle);
    auto* director = engine::Director::getInstance();
    director->setAnimationInterval(kFrameInterval);
    initResourcesPath(director->getWinSize());
    initScreenFades();
    director->runWithScene(createFirstScene());
    return true;
}

void GameApplication::initScreenFades() {
    const bool effects =
        ResourcesPool::getInstance().getResource<GameConfResource>(ResourcesPool::kGameConf, "").effects;
    engine::Director::getInstance()->setSceneFadeTime(effects ? kScreenFadeTime : 0.0f);
}

engine::Scene* GameApplication::createFirstScene() const {
    return SplashScene::scene({}, mapSceneFactory_);
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    AnalyticWrapper::logCommonAppClose();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    AnalyticWrapper::logCommonAppOppen();
}

// The folder here and the threshold in `getDesignedSize` come from the same lookup, so for one
// window size they describe the same profile.
std::string GameApplication::getSearchPath(const engine::Size& winSize) const {
    return Resolution::forWindow(winSize.width, winSize.height).folder;
}

int GameApplication::getDesignedSize(const engine::Size& winSize) const {
    return Resolution::forWindow(winSize.width, winSize.height).threshold;
}

void GameApplication::initResourcesPath(const engine::Size& winSize) {
    const std::string folder = getSearchPath(winSize);
    const int designed = getDesignedSize(winSize);
    // The scale is the design size as a share of the largest one: half of it gives 0.5. The cast
    // keeps the fraction from being cut off.
    UniResourcesHelper::init(static_cast<float>(designed) / UniResourcesHelper::kMaxDesignedWidth, winSize,
                             designed);

    auto& files = engine::FileUtils::getInstance();
    // A profile with an empty folder skips this call and gets just the two paths added below.
    if (!folder.empty())
        files.setSearchPaths({"fonts", "pngs/" + folder});
    files.addSearchPath("GameObjects");
    files.addSearchPath("GameObjects/Editor");
}
