/*
 * Drives a director frame by frame and checks when its work takes effect: scene changes, the steps
 * inside a frame, calls from another thread, stopping and destruction. The fixture's scene() makes
 * scenes that share one log, and tests compare that log whole, so a missing, extra or misplaced
 * enter, exit or cleanup shows up. A scene change is only noted when asked for; a later stepFrames
 * carries it out, so it matters on which side of a step a check stands.
 */
#include "CountingForever.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A scene that writes its life into a log.
class LoggingScene : public Scene {
public:
    // The handlers write through log_ without a null check, so it is set before the scene is
    // handed out, and the log must outlive the scene. The pool will release the scene, so the
    // caller must give it to the director or hold it before the pool drains.
    static LoggingScene* create(const std::string& name, Log* log) {
        auto* scene = new LoggingScene();
        scene->init();
        scene->setName(name);
        scene->log_ = log;
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        log_->push_back(getName() + " enter");
    }
    void onExit() override {
        Scene::onExit();
        log_->push_back(getName() + " exit");
    }
    void cleanup() override {
        Scene::cleanup();
        log_->push_back(getName() + " cleanup");
    }

private:
    Log* log_ = nullptr;
};

class DirectorTest : public testkit::DirectorTest {
protected:
    LoggingScene* scene(const std::string& name) { return LoggingScene::create(name, &log); }
    Log log;
};

TEST_F(DirectorTest, SceneChangesWaitForTheNextFrame) {
    LoggingScene* a = scene("a");
    director().runWithScene(a);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), a);

    // Asked for during a frame (from a node's update): the old scene finishes that frame.
    struct Changer : Node {
        Scene* next = nullptr;
        void update(float) override {
            if (next)
                Director::getInstance()->replaceScene(next);
            next = nullptr;
        }
    };
    auto* changer = new Changer();
    changer->autorelease();
    LoggingScene* b = scene("b");
    // changer->next takes no reference, so keepB is what holds b until the update has passed it to
    // replaceScene.
    RefPtr<LoggingScene> keepB(b);
    changer->next = b;
    a->addChild(changer);
    changer->scheduleUpdate();
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(log, (Log{"a enter"}));
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(log, (Log{"a enter", "a exit", "a cleanup", "b enter"}));
}

TEST_F(DirectorTest, PushKeepsTheCoveredSceneAndPopResumesIt) {
    LoggingScene* a = scene("a");
    director().runWithScene(a);
    stepFrames(1);
    CountingForever* action = CountingForever::create();
    RefPtr<CountingForever> keepAction(action);
    a->runAction(action);
    stepFrames(1);
    EXPECT_EQ(action->steps, 1);

    director().pushScene(scene("b"));
    // The first of these frames makes the push before actions are stepped, so the count stays at 1
    // over both.
    stepFrames(2);
    EXPECT_EQ(director().getSceneCount(), 2u);
    EXPECT_EQ(action->steps, 1); // a is covered: not running, its action waits
    director().popScene();
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene(), a);
    // The pop and the step fall in the same frame: a enters again first, then its action goes from
    // 1 to 2.
    EXPECT_EQ(action->steps, 2);
    // a exits when covered but gets no cleanup, which is why its action survived; b, popped for
    // good, gets both before a enters again.
    EXPECT_EQ(log, (Log{"a enter", "a exit", "b enter", "b exit", "b cleanup", "a enter"}));
}

TEST_F(DirectorTest, ReplacedSceneIsCleanedUpAndFreed) {
    const long before = Ref::liveObjects();
    director().runWithScene(scene("a"));
    stepFrames(1);
    LoggingScene* b = scene("b");
    director().replaceScene(b);
    // Asked for, not yet running: the next frame makes the change.
    EXPECT_EQ(director().getNextScene(), b);
    EXPECT_EQ(director().getRunningScene()->getName(), "a");
    stepFrames(1);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(Ref::liveObjects(), before + 1); // only b is left
    EXPECT_EQ(log, (Log{"a enter", "a exit", "a cleanup", "b enter"}));
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
    director().runWithScene(scene("a"));
    stepFrames(1);
    director().popScene();
    stepFrames(1);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(log, (Log{"a enter", "a exit", "a cleanup"}));
}

TEST_F(DirectorTest, RunWithSceneOnlyStartsTheFirstScene) {
    director().runWithScene(scene("a"));
    // The first request is still waiting for its frame, and that already counts: b does not take
    // its place.
    director().runWithScene(scene("b"));
    stepFrames(1);
    EXPECT_EQ(director().getRunningScene()->getName(), "a");
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(DirectorTest, FunctionFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    runScene();
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        director().getScheduler().performFunctionInMainThread([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    // After the join the function has surely been queued, and reading runs here cannot race with
    // the worker. The captured locals are still alive when the frame below calls it.
    worker.join();
    EXPECT_EQ(runs, 0);
    stepFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    stepFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorTest, FrameRunsUpdatesThenActionsThenDrawingThenThePool) {
    Scene* root = runScene();
    Log order;
    // The pool is its only owner, so its destructor marks the moment the pool drains.
    struct Witness : Ref {
        Log* order = nullptr;
        ~Witness() override { order->push_back("pool"); }
    };
    struct Step : Action {
        Log* order = nullptr;
        bool isDone() const override { return false; }
        void step(float) override { order->push_back("action"); }
    };
    struct Probe : Node {
        Log* order = nullptr;
        void update(float) override { order->push_back("update"); }
        void draw(Renderer&, const AffineTransform&) override {
            order->push_back("draw");
            auto* witness = new Witness();
            witness->order = order;
            witness->autorelease();
        }
    };
    auto* probe = new Probe();
    probe->autorelease();
    probe->order = &order;
    root->addChild(probe);
    probe->scheduleUpdate();
    auto* step = new Step();
    step->autorelease();
    step->order = &order;
    probe->runAction(step);
    // Asked for last but expected first: functions handed to the main thread run ahead of the
    // frame's updates.
    director().getScheduler().performFunctionInMainThread([&] { order.push_back("queued"); });
    stepFrames(1);
    EXPECT_EQ(order, (Log{"queued", "update", "action", "draw", "pool"}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrameWorkButStillDrainsThePool) {
    Scene* root = runScene();
    CountingForever* action = CountingForever::create();
    RefPtr<CountingForever> keep(action);
    root->runAction(action);
    director().stopAnimation();
    const unsigned long frames = director().getTotalFrames();
    // Left to the pool, so there is a pending release that the stopped frames must still carry
    // out.
    Node::create();
    stepFrames(3);
    EXPECT_EQ(action->steps, 0);
    EXPECT_EQ(director().getTotalFrames(), frames);
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    director().startAnimation();
    stepFrames(1);
    EXPECT_EQ(action->steps, 1);
}

TEST_F(DirectorTest, ViewPointsTurnIntoScenePoints) {
    // View points count y from the top, scene points from the bottom of a 640 high window: 640 - 0
    // = 640 and 640 - 600 = 40, with x unchanged.
    EXPECT_EQ(director().convertToGL({10, 0}), Vec2(10, 640));
    EXPECT_EQ(director().convertToGL({10, 600}), Vec2(10, 40));
}

TEST_F(DirectorTest, DestroyingTheDirectorFreesEverything) {
    const long before = Ref::liveObjects();
    Scene* root = runScene();
    root->addChild(Node::create());
    root->runAction(CountingForever::create());
    // After the frame the root lies under this scene, with a child and an unfinished action. The
    // count returns to before only if the whole stack is released, not just the running scene.
    director().pushScene(scene("covered"));
    stepFrames(1);
    Director::destroyInstance();
    EXPECT_EQ(Ref::liveObjects(), before);
    EXPECT_EQ(Director::getInstanceIfAlive(), nullptr);
}

} // namespace
