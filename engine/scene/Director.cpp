#include "engine/scene/Director.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Made on first use and destroyed only by `destroyInstance`, never at exit: scenes must not
// end after the statics their nodes use are gone.
Director* gDirector = nullptr;
} // namespace

Director* Director::getInstance() {
    if (!gDirector)
        gDirector = new Director();
    return gDirector;
}

Director* Director::getInstanceIfAlive() {
    return gDirector;
}

void Director::destroyInstance() {
    if (!gDirector)
        return;
    gDirector->purge();
    // Free what the pool and the texture cache hold while the renderer (which may keep its
    // own copy of every texture) can still hear of the textures going.
    AutoreleasePool::getInstance().drain();
    TextureCache::getInstance().removeAllTextures();
    delete gDirector;
    gDirector = nullptr;
    AutoreleasePool::getInstance().drain();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
}

Director::~Director() = default;

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
}

void Director::runWithScene(Scene* scene) {
    if (!scene || !sceneStack_.empty())
        return;
    pushScene(scene);
}

// Changes only the top: with A and B stacked, replacing by C leaves A and C. If B is running,
// runningScene_ keeps it alive until it has exited.
void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    if (sceneStack_.empty())
        sceneStack_.emplace_back(scene);
    else
        sceneStack_.back().reset(scene);
}

void Director::pushScene(Scene* scene) {
    if (scene)
        sceneStack_.emplace_back(scene);
}

void Director::popScene() {
    if (sceneStack_.empty())
        return;
    sceneStack_.pop_back();
    if (sceneStack_.empty())
        end();
}

void Director::switchScene() {
    Scene* next = getNextScene();
    if (next == runningScene_.get())
        return;
    if (runningScene_) {
        if (next)
            startSceneFade();
        runningScene_->onExit();
        // A scene still on the stack (covered by a push) keeps its actions for later.
        if (std::find(sceneStack_.begin(), sceneStack_.end(), runningScene_.get()) == sceneStack_.end())
            runningScene_->cleanup();
    }
    runningScene_.reset(next);
    if (runningScene_) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

void Director::startSceneFade() {
    if (!sceneFade_.isEnabled() || !animating_ || !renderer_ || !renderer_->canSnapshot()) {
        sceneFade_.stop();
        return;
    }
    // The old scene drawn once more as the window shows it (with a fade still running over
    // it), never shown itself: the change may come between frames, after the last one went
    // to the screen, where its pixels can no longer be read back.
    renderer_->beginFrame(winSize_);
    runningScene_->visit(*renderer_, AffineTransform::IDENTITY);
    sceneFade_.draw(*renderer_, winSize_);
    sceneFade_.start(renderer_->snapshotFrame());
}

void Director::purge() {
    sceneFade_.stop();
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_.reset();
    for (auto& scene : sceneStack_)
        scene->cleanup();
    sceneStack_.clear();
    touchQueue_.clear();
    eventDispatcher_->removeAllEventListeners();
    actionManager_->removeAllActions();
    scheduler_->clear();
}

void Director::mainLoop(float dt) {
    if (ended_)
        return;
    if (endRequested_) {
        purge();
        ended_ = true;
        AutoreleasePool::getInstance().drain();
        return;
    }
    // The touches of code come between frames, as a window's do: before the scene change.
    touchQueue_.deliverFrame(*eventDispatcher_);
    switchScene();
    if (animating_) {
        scheduler_->update(dt);
        actionManager_->update(dt);
        sceneFade_.update(dt);
        if (renderer_) {
            renderer_->beginFrame(winSize_);
            if (runningScene_)
                runningScene_->visit(*renderer_, AffineTransform::IDENTITY);
            sceneFade_.draw(*renderer_, winSize_);
            renderer_->endFrame();
        }
        ++totalFrames_;
    }
    AutoreleasePool::getInstance().drain();
}

void Director::handleTouch(TouchPhase phase, int id, const Vec2& viewPoint) {
    eventDispatcher_->dispatchTouch(phase, id, convertToGL(viewPoint));
}

void Director::queueGesture(const Gesture& gesture, int id) {
    Gesture onWindow = gesture;
    for (GestureTouch& touch : onWindow.touches)
        touch.location = convertToGL(convertToView(touch.location));
    touchQueue_.pushGesture(onWindow, id);
}

void Director::handleKey(KeyCode code, bool pressed) {
    eventDispatcher_->dispatchKey(code, pressed);
}

} // namespace engine
