#pragma once

#include <functional>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

// The four replaceable touch handlers of a fight presenter: began, moved, ended, cancelled.
struct TouchHandlers {
    using Handler = std::function<void(const std::vector<engine::Touch*>&, engine::Event*)>;

    Handler began;
    Handler moved;
    Handler ended;
    Handler cancelled;
};
