#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/Event.h"
#include "engine/scene/SceneFade.h"
#include "engine/scene/TouchQueue.h"

#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

// Owns the frame: the scene stack, the scheduler, the action runner, the event dispatcher
// and the renderer. Input arrives between frames: a backend's through `handleTouch` and
// `handleKey`, touches made by code through the touch queue, whose next frame of touches
// `mainLoop` delivers before anything else. One frame (`mainLoop`) then runs, in order: the
// pending scene change, functions handed over from other threads and node updates, actions,
// drawing, and the autorelease pool. A change of scene is a cut, or with a fade time a short
// cross-fade drawn over the new scene's first frames (see SceneFade); either way the new scene
// runs from the frame of the change.
class Director {
public:
    static Director* getInstance();
    // The director if it has been made and not destroyed; none otherwise.
    static Director* getInstanceIfAlive();
    // Ends every scene, drops every listener, action, update and cached texture, and drains the pool.
    static void destroyInstance();

    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The window (drawing surface) size in pixels; (0, 0) until a window exists.
    void setWinSize(const Size& size) { winSize_ = size; }
    const Size& getWinSize() const { return winSize_; }
    // A location in view coordinates (y down from the top) in scene coordinates (y up).
    Vec2 convertToGL(const Vec2& viewPoint) const { return {viewPoint.x, winSize_.height - viewPoint.y}; }
    // A location in scene coordinates in view coordinates.
    Vec2 convertToView(const Vec2& scenePoint) const {
        return {scenePoint.x, winSize_.height - scenePoint.y};
    }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // A stopped frame loop runs no updates, actions or drawing until started again.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Scene changes take effect at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }
    Scene* getRunningScene() const { return runningScene_.get(); }
    std::size_t getSceneCount() const { return sceneStack_.size(); }
    // The scene the next frame runs (the top of the stack, a change asked for included), or none.
    Scene* getNextScene() const { return sceneStack_.empty() ? nullptr : sceneStack_.back().get(); }

    // Seconds each change of scene cross-fades over; 0 (the default): changes are cuts. Only a
    // renderer that can read its frames back fades; with any other changes stay cuts.
    void setSceneFadeTime(float seconds) { sceneFade_.setDuration(seconds); }
    float getSceneFadeTime() const { return sceneFade_.getDuration(); }
    // The fade of the last change, running or over.
    const SceneFade& getSceneFade() const { return sceneFade_; }

    void mainLoop(float dt);
    unsigned long getTotalFrames() const { return totalFrames_; }

    // Input from a backend, in view coordinates.
    void handleTouch(TouchPhase phase, int id, const Vec2& viewPoint);
    void handleKey(KeyCode code, bool pressed);
    // Touches made by code, in scene coordinates, for the frames to come: each frame delivers
    // the queue's next frame of touches through the event dispatcher before it runs anything.
    TouchQueue& getTouchQueue() { return touchQueue_; }
    // Queues a finger's gesture on the window made by code (its points in scene coordinates):
    // each point is handed over as the window hands a finger's, in view coordinates turned back
    // into the scene's, so the dispatcher gets what a window would deliver.
    void queueGesture(const Gesture& gesture, int id = 0);

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }
    // The renderer frames draw with; null until the caller hands one in, and a director
    // without one steps its frames and draws nothing. The director never picks a backend.
    Renderer* getRenderer() { return renderer_.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer);

private:
    Director();
    void switchScene();
    // Starts the fade from the picture of the running scene as it stands, just before it goes.
    void startSceneFade();
    void purge();

    Size winSize_;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
    unsigned long totalFrames_ = 0;

    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    TouchQueue touchQueue_;
    SceneFade sceneFade_;
    std::unique_ptr<Renderer> renderer_; // owned; may be null (nothing is drawn)
};

} // namespace engine
