/*
 * Sets up and tears down the director a test draws with. Whether session_ holds a value decides
 * both ends: a session of its own brings the director up and takes it down, while inside a live
 * session only the director is replaced and later destroyed.
 */
#include "support/HeadlessDirector.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/TextureCache.h"

#include <memory>

namespace testkit {

HeadlessDirector::HeadlessDirector(engine::Size windowSize, GameSession::Setup setup) {
    auto renderer = std::make_unique<engine::HeadlessRenderer>();
    // Taken before the renderer is moved on below, since the unique_ptr here is empty afterwards.
    renderer_ = renderer.get();
    if (!GameSession::current()) {
        setup.renderer = std::move(renderer);
        setup.windowSize = windowSize;
        session_.emplace(std::move(setup));
        return;
    }
    engine::Director::destroyInstance();
    engine::Director& d = *engine::Director::getInstance();
    d.setWinSize(windowSize);
    d.setRenderer(std::move(renderer));
}

void HeadlessDirector::shutDown() {
    if (session_) {
        session_.reset();
        return;
    }
    // Also reached by a second call, as when the destructor follows a TearDown that already ended
    // the session.
    engine::Director::destroyInstance();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::AutoreleasePool::getInstance().drain();
}

engine::Scene* HeadlessDirector::runScene(engine::Scene* scene) {
    if (!scene)
        scene = engine::Scene::create();
    director().runWithScene(scene);
    stepFrames(1);
    return scene;
}

void HeadlessDirector::stepFrames(int count, float dt) {
    testkit::stepFrames(count, dt);
}

void stepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        engine::Director::getInstance()->mainLoop(dt);
}

} // namespace testkit
