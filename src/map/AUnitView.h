#pragma once

#include "fight/core/ABaseSprite.h"

#include "engine/base/Vec2.h"

class AUnitPresenter;
class BaseAction;

namespace engine {
class Action;
}

// The picture of one map unit, as its unit sees it: the named-art operations of a sprite
// plus placement, taps and the burst of a won level.
class AUnitView : public virtual ABaseSprite {
public:
    virtual ~AUnitView() = default;
    virtual void setPresenter(AUnitPresenter* presenter) = 0;
    virtual void setPosition(engine::Vec2 position) = 0;
    virtual void setZOrder(int zOrder) = 0;
    // Starts the action on the view without handing it to the engine's runner: whoever
    // holds the action steps it.
    virtual void runAct(engine::Action* action) = 0;
    virtual void setClickable(bool clickable) = 0;
    // Two (count 2) or four particles popping out of the unit, `height` screen units high.
    virtual BaseAction* jellyDrop(int count, float height) = 0;
};
