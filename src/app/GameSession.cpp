#include "app/GameSession.h"

#include "base/UniResourcesHelper.h"
#include "fight/core/GameBody.h"
#include "fight/sprites/BaseSprite.h"
#include "platform/PlatformBridge.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"

#include <cassert>

namespace {
GameSession* gLive = nullptr;
} // namespace

GameSession* GameSession::current() {
    return gLive;
}

GameSession::Setup GameSession::onContent(const std::string& contentFolder,
                                          const std::string& writableFolder) {
    Setup setup;
    setup.searchPaths = {contentFolder};
    setup.writableFolder = writableFolder;
    return setup;
}

GameSession::GameSession(Setup setup) {
    assert(!gLive && "GameSession: one session at a time");
    if (gLive) {
        engine::log("session: a second session while one is live; it takes over nothing");
        director_ = &gLive->director();
        return;
    }
    gLive = this;
    live_ = true;

    // Whatever a run outside a session left goes first, saved where it was made.
    if (ResourcesPool::getInstance().size() > 0 || engine::Director::getInstanceIfAlive())
        tearDownState();

    // The files first: the file system takes the writable folder when it is built.
    auto& files = engine::FileUtils::getInstance();
    files.purge();
    if (!setup.resourceRoot.empty())
        files.setDefaultResourceRootPath(setup.resourceRoot);
    files.setSearchPaths(setup.searchPaths);
    if (!setup.writableFolder.empty())
        files.setWritablePath(setup.writableFolder);
    FileSystem::resetInstance();
    engine::TextureCache::getInstance().removeAllTextures();

    engine::Random::seed(engine::Random::kProcessSeed);
    UniResourcesHelper::resetInstance();
    BaseSprite::setSizes(0, 0, 0);
    GameBody::resetCreationNumbers();

    bridge_ = setup.bridge.get();
    PlatformBridge::install(std::move(setup.bridge));

    director_ = engine::Director::getInstance();
    director_->setWinSize(setup.windowSize);
    director_->setRenderer(std::move(setup.renderer));
}

GameSession::~GameSession() {
    if (!live_)
        return;
    tearDownState();
    gLive = nullptr;
}

void GameSession::reloadDataFiles() {
    ResourcesPool::getInstance().clear();
}

void GameSession::moveWritableFolder(const std::string& folder) {
    ResourcesPool::getInstance().clear();
    engine::FileUtils::getInstance().setWritablePath(folder);
    FileSystem::resetInstance();
}

void GameSession::tearDownState() {
    // The director ends the scenes, drops listeners, actions and textures, and drains the
    // autorelease pool, while the bridge and the data files the scenes may report to still exist.
    engine::Director::destroyInstance();
    PlatformBridge::install(nullptr);
    GameBody::resetCreationNumbers();
    BaseSprite::setSizes(0, 0, 0);
    UniResourcesHelper::resetInstance();
    engine::Random::seed(engine::Random::kProcessSeed);
    // The data files are saved into this session's writable folder, as at the game's exit.
    ResourcesPool::getInstance().clear();
    engine::TextureCache::getInstance().removeAllTextures();
    FileSystem::resetInstance();
    engine::FileUtils::getInstance().purge();
    engine::AutoreleasePool::getInstance().drain();
}
