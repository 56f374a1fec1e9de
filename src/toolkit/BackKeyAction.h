#pragma once

#include <functional>
#include <utility>

namespace engine {
class Node;
}

// The one back action of a screen and the device back key that runs it. The screen sets its
// own at start; a popup puts its own in place while it is up and the screen's comes back
// when it closes.
class BackKeyAction {
public:
    // From now on a release of the back key runs the current action, while `screen` is in
    // the running scene; the key listener goes with the screen, which must own this object.
    void listenOn(engine::Node* screen);

    void set(std::function<void()> action) { action_ = std::move(action); }
    // Runs the current action, if any. The action may put another in its place while it runs.
    void run() const;

private:
    std::function<void()> action_;
};
