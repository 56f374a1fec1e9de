#pragma once

#include "engine/base/Vec2.h"
#include "engine/events/Event.h"
#include "engine/events/Gesture.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

class EventDispatcher;

// A touch made by code, in scene coordinates; `id` tells fingers apart.
struct QueuedTouch {
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 location;
};

// Touches made by code (autoplay, the campaign, replays, the headless fight driver, benches)
// waiting for the frames they come before. They reach the game as a finger's do: through the
// event dispatcher, between frames. Each queued frame holds the touches delivered together
// before one frame, so a gesture pushed at once still takes one frame a touch.
//
//     queue.pushGesture(Gesture::tap(at));        // down before the next frame, up before the one after
//     queue.deliverFrame(dispatcher);             // before each frame: the oldest frame's touches
class TouchQueue {
public:
    // Touches delivered together before one frame, after every frame queued before them; an
    // empty list is a frame without touches.
    void pushFrame(std::vector<QueuedTouch> touches);
    // A finger's gesture: one touch a frame.
    void pushGesture(const Gesture& gesture, int id = 0);
    // Hands the oldest frame's touches to the dispatcher, in order; nothing when none waits.
    void deliverFrame(EventDispatcher& dispatcher);

    bool isEmpty() const { return frames_.empty(); }
    // The frames that still have touches to deliver.
    std::size_t getFrameCount() const { return frames_.size(); }
    void clear() { frames_.clear(); }

private:
    std::deque<std::vector<QueuedTouch>> frames_;
};

} // namespace engine
