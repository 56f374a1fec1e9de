#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen's node tree; the director runs one scene at a time.
// Its content size is the window size when it is made.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
