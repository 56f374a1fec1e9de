/*
 * Steps the current director's main loop, giving each frame the same `dt`.
 */
#include "support/FrameStepper.h"

#include "engine/scene/Director.h"

namespace testkit {

void stepFrames(int frames, float dt) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i)
        director->mainLoop(dt);
}

} // namespace testkit
