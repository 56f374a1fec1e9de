#pragma once

#include "fight/core/ABaseSprite.h"

#include "engine/base/Vec2.h"

#include <box2d/b2_math.h>

class BaseAction;

// The picture of a fight body: placed from a physics position, with the floating points,
// the health label and the burst of drops that the creatures use.
class AB2BaseSprite : public virtual ABaseSprite {
public:
    virtual void setPosition(const b2Vec2& position, float angle) = 0;
    // The screen position.
    virtual engine::Vec2 getPosition() = 0;
    // The picture's size in physics half sizes.
    virtual b2Vec2 getContentSize() = 0;
    // The action that plays a floating number.
    virtual BaseAction* showPoints(int points) = 0;
    // The action that plays the burst of drops.
    virtual BaseAction* jellyDrop(int count, float spread) = 0;
    virtual void showHp(bool visible) = 0;
    virtual void setHp(int hp) = 0;

protected:
    ~AB2BaseSprite() = default;
};
