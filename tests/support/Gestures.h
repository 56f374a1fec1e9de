#pragma once

// Touches and keys sent through the real dispatcher of the current director. Points are in
// scene coordinates (y up, as nodes see them); they are turned into view coordinates (y down)
// and handed to `Director::handleTouch`, so the director's conversion is part of every test.
//
//     testkit::drag({100, 100}, {100, 400}, 5);   // down, five moves, up; a frame after each
//     testkit::pressKey(engine::KeyCode::KEY_BACK);

#include "engine/base/Vec2.h"
#include "engine/events/Event.h"

namespace testkit {

// One touch event of any phase, without stepping a frame.
void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 0);
void touchDown(engine::Vec2 at, int id = 0);
void touchMove(engine::Vec2 to, int id = 0);
void touchUp(engine::Vec2 at, int id = 0);
void touchCancel(engine::Vec2 at, int id = 0);

// Down at `from`, `steps` evenly spaced moves ending at `to`, up at `to`. After every event
// `framesBetween` frames are stepped, as a real finger gives the game frames between events.
void drag(engine::Vec2 from, engine::Vec2 to, int steps, int id = 0, int framesBetween = 1);
// Down and up at one point, with `framesBetween` frames after each.
void tap(engine::Vec2 at, int id = 0, int framesBetween = 1);

void keyDown(engine::KeyCode code);
void keyUp(engine::KeyCode code);
// Press and release.
void pressKey(engine::KeyCode code);

} // namespace testkit
