#include "support/HeadlessDirector.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"

#include <memory>

namespace testkit {

HeadlessDirector::HeadlessDirector(engine::Size windowSize) {
    engine::Director::destroyInstance();
    engine::Director& d = *engine::Director::getInstance();
    d.setWinSize(windowSize);
    auto renderer = std::make_unique<engine::HeadlessRenderer>();
    renderer_ = renderer.get();
    d.setRenderer(std::move(renderer));
}

void HeadlessDirector::shutDown() {
    engine::Director::destroyInstance();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::FileUtils::getInstance().purge();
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
