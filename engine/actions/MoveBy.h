#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves the target by an offset from where it stands when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy() = default;

    Vec2 delta_;
    Vec2 startPosition_;
};

// Moves the target to a position; the offset is measured when the action starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    // A move to a place has no way back that it knows of.
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    MoveTo() = default;

    Vec2 endPosition_;
};

} // namespace engine
