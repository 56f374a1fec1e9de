/*
 * Turns test gestures into calls on the current director. The touch helpers go through `touch`,
 * which flips y, and step no frames themselves; `drag` and `tap` build on them and step frames
 * after each event. Keys go straight to `handleKey` without a frame between press and release.
 */
#include "support/Gestures.h"

#include "engine/scene/Director.h"
#include "support/HeadlessDirector.h"

namespace testkit {

void touch(engine::TouchPhase phase, engine::Vec2 at, int id) {
    engine::Director& director = *engine::Director::getInstance();
    // In a window 640 high, a scene point at y 100 is sent as y 540.
    director.handleTouch(phase, id, {at.x, director.getWinSize().height - at.y});
}

void touchDown(engine::Vec2 at, int id) {
    touch(engine::TouchPhase::Began, at, id);
}
void touchMove(engine::Vec2 to, int id) {
    touch(engine::TouchPhase::Moved, to, id);
}
void touchUp(engine::Vec2 at, int id) {
    touch(engine::TouchPhase::Ended, at, id);
}
void touchCancel(engine::Vec2 at, int id) {
    touch(engine::TouchPhase::Cancelled, at, id);
}

void drag(engine::Vec2 from, engine::Vec2 to, int steps, int id, int framesBetween) {
    touchDown(from, id);
    stepFrames(framesBetween);
    for (int i = 1; i <= steps; ++i) {
        // From y 100 to y 400 in 5 steps, the moves land on 160, 220, 280, 340 and 400. With zero
        // steps the loop is skipped and the touch only goes down and up.
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
        stepFrames(framesBetween);
    }
    touchUp(to, id);
    stepFrames(framesBetween);
}

void tap(engine::Vec2 at, int id, int framesBetween) {
    touchDown(at, id);
    stepFrames(framesBetween);
    touchUp(at, id);
    stepFrames(framesBetween);
}

void keyDown(engine::KeyCode code) {
    engine::Director::getInstance()->handleKey(code, true);
}
void keyUp(engine::KeyCode code) {
    engine::Director::getInstance()->handleKey(code, false);
}

void pressKey(engine::KeyCode code) {
    keyDown(code);
    keyUp(code);
}

} // namespace testkit
