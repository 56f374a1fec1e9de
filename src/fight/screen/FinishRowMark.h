#pragma once

#include "fight/core/FightGeometry.h"

#include "engine/base/Color.h"

class WorldPlayPresenter;

namespace engine {
class LayerColor;
class Node;
} // namespace engine

// The warning on the last row before the creatures' finish line: a band of warning orange
// over that row, between the rails, breathing in and out, shown while some blob, creature or
// boss would step onto the line at the end of this turn, and gone as soon as none would (it
// was defeated, or the fight restarted). It reads the bodies and changes none of them.
//
// Lifecycle: made by the fight screen when the view's effects are on; the band is a node of
// the screen's arena, below the bodies, and goes with the screen.
class FinishRowMark {
public:
    static constexpr engine::Color4B kColour{255, 154, 31, 255};
    // The band's opacity swings between these, once every `kPulseTime` seconds.
    static constexpr float kLowOpacity = 60.0f;
    static constexpr float kHighOpacity = 140.0f;
    static constexpr float kPulseTime = 0.9f;

    // The band goes into `layer` (not owned, the screen's), at `zOrder`.
    FinishRowMark(engine::Node* layer, int zOrder, FightGeometry geometry);

    // Places the band on the row and shows it when a creature is one step from the line.
    void update(float dt, WorldPlayPresenter* presenter);

    bool isShown() const;
    // The band: a node of the screen's tree, owned by it.
    engine::LayerColor* getBand() const { return band_; }

private:
    FightGeometry geometry_;
    engine::LayerColor* band_ = nullptr;
    float time_ = 0.0f;
};
