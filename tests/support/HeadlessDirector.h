#pragma once

// A director for one test: made with a window size and the headless renderer, stepped with
// a fixed frame time, and torn down completely (scenes, listeners, actions, cached
// textures, search paths, the autorelease pool) when the object goes, so no test sees
// another's state. `DirectorTest` is the same as a GoogleTest fixture.
//
//     testkit::DirectorTest            // fixture: director() and renderer() ready in each test
//     runScene(scene); stepFrames(3);  // the scene is running after the first frame
//     renderer().commands()            // what the last frame drew

#include "engine/base/Size.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace testkit {

// The frame time tests step with: the game's frame interval.
inline constexpr float kFrameTime = 1.0f / 60.0f;

class HeadlessDirector {
public:
    explicit HeadlessDirector(engine::Size windowSize = {960.0f, 640.0f});
    ~HeadlessDirector();
    HeadlessDirector(const HeadlessDirector&) = delete;
    HeadlessDirector& operator=(const HeadlessDirector&) = delete;

    engine::Director& director() { return *engine::Director::getInstance(); }
    engine::HeadlessRenderer& renderer() { return *renderer_; }

    // Runs the scene (or a fresh empty one) and steps one frame, after which it is running.
    engine::Scene* runScene(engine::Scene* scene = nullptr);
    void stepFrames(int count, float dt = kFrameTime);

private:
    engine::HeadlessRenderer* renderer_; // owned by the director
};

// Frame stepping for code that has a director already (free functions on the current one).
void stepFrames(int count, float dt = kFrameTime);

class DirectorTest : public ::testing::Test {
protected:
    explicit DirectorTest(engine::Size windowSize = {960.0f, 640.0f}) : headless_(windowSize) {}

    engine::Director& director() { return headless_.director(); }
    engine::HeadlessRenderer& renderer() { return headless_.renderer(); }
    engine::Scene* runScene(engine::Scene* scene = nullptr) { return headless_.runScene(scene); }
    void stepFrames(int count, float dt = kFrameTime) { headless_.stepFrames(count, dt); }

private:
    HeadlessDirector headless_;
};

} // namespace testkit
