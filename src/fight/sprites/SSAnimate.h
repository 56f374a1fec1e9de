#pragma once

#include "engine/actions/Animate.h"

// The game's frame animation action: the engine's, plus a jump to any fraction of the
// animation at once (the hero's direction dial and spin).
class SSAnimate : public engine::Animate {
public:
    // None when the engine cannot play the animation (none, or no frames).
    static SSAnimate* create(engine::Animation* animation);

    // Shows the frame at `fraction` of the animation (the last one from 1.0 on) without
    // stepping the action; the next update goes on from that frame.
    void setCurrentProgress(float fraction);

protected:
    SSAnimate() = default;
};
