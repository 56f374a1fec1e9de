#pragma once

// A director for one test: made with a window size and the headless renderer, stepped with
// a fixed frame time. Made while no game session is live, it runs a session of its own (on
// the folders of `setup`, if given) and ends it when it goes, so no test sees another's state;
// made inside a test's session, it gives that session's director a fresh start and ends the
// director's scenes, listeners, actions and textures when it goes, the session ending the
// rest. `DirectorTest` is the same as a GoogleTest fixture.
//
//     testkit::DirectorTest            // fixture: director() and renderer() ready in each test
//     runScene(scene); stepFrames(3);  // the scene is running after the first frame
//     renderer().commands()            // what the last frame drew

#include "app/GameSession.h"

#include "engine/base/Size.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <optional>

namespace testkit {

// The frame time tests step with: the game's frame interval.
inline constexpr float kFrameTime = 1.0f / 60.0f;

class HeadlessDirector {
public:
    explicit HeadlessDirector(engine::Size windowSize = {960.0f, 640.0f}, GameSession::Setup setup = {});
    ~HeadlessDirector() { shutDown(); }
    HeadlessDirector(const HeadlessDirector&) = delete;
    HeadlessDirector& operator=(const HeadlessDirector&) = delete;

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::HeadlessRenderer& renderer() { return *renderer_; }

    // Runs the scene (or a fresh empty one) and steps one frame, after which it is running.
    engine::Scene* runScene(engine::Scene* scene = nullptr);
    void stepFrames(int count, float dt = kFrameTime);
    // The teardown, at once; the destructor does it too. Scenes end here, so call it while
    // whatever their nodes report to is still alive.
    void shutDown();

private:
    engine::HeadlessRenderer* renderer_; // owned by the director
    std::optional<GameSession> session_; // none when made inside a test's own session
};

// Frame stepping for code that has a director already (free functions on the current one).
void stepFrames(int count, float dt = kFrameTime);

class DirectorTest : public ::testing::Test {
protected:
    explicit DirectorTest(engine::Size windowSize = {960.0f, 640.0f}) : headless_(windowSize) {}
    // Ends the director before the members of a derived fixture are destroyed, so nodes that
    // write into those members on exit still find them.
    void TearDown() override { headless_.shutDown(); }

    engine::Director& director() { return headless_.director(); }
    engine::HeadlessRenderer& renderer() { return headless_.renderer(); }
    engine::Scene* runScene(engine::Scene* scene = nullptr) { return headless_.runScene(scene); }
    void stepFrames(int count, float dt = kFrameTime) { headless_.stepFrames(count, dt); }

private:
    HeadlessDirector headless_;
};

} // namespace testkit
