/*
 * Turns the hero's steps on the grid into walking animations, standing poses and slides of its
 * view. The calls meet in direction_: setNextPosition sets it and starts the walk, stop reads it
 * to pick the pose and then clears it. move only slides the view, so the matching walk needs its
 * own setNextPosition call.
 */
#include "map/HeroUnit.h"

#include "map/AMapPresenter.h"
#include "map/AUnitView.h"
#include "map/MapDrawOrder.h"

#include "actions/ActionWrapper.h"
#include "engine/actions/MoveBy.h"

void HeroUnit::setView(AUnitView* view) {
    BaseUnit::setView(view);
    if (!view_ || !presenter_)
        return;
    setZOrder(presenter_->zOrderFromPos(getPosition()) + MapDrawOrder::kHeroZ);
    view_->setClickable(false);
}

void HeroUnit::setNextPosition(engine::Vec3 next) {
    // Each test sees the direction the ones before it left.
    struct Step {
        bool applies;
        int32_t direction;
        const char* animation;
    };
    const engine::Vec3 cur = getPosition();
    const Step steps[] = {
        {next.x < cur.x && next.y == cur.y, kLeftBottom, "walk_lb"},
        {next.x > cur.x && next.y == cur.y, kRightTop, "walk_rt"},
        {next.x == cur.x && next.y < cur.y, kRightBottom, "walk_rb"},
        {next.x == cur.x && next.y > cur.y, kLeftTop, "walk_lt"},
    };
    // At most one row applies: from (2, 3) to (3, 3) it is kRightTop. A diagonal or zero step
    // matches none and keeps the current animation.
    for (const Step& step : steps) {
        if (!step.applies || direction_ == step.direction)
            continue;
        direction_ = step.direction;
        if (view_)
            view_->runSSAnimation(step.animation, true);
    }
}

void HeroUnit::stop() {
    static const char* const kStandAnimations[] = {"main_lb", "main_rt", "main_rb", "main_lt"};
    if (direction_ >= kLeftBottom && direction_ <= kLeftTop && view_)
        view_->runSSAnimation(kStandAnimations[direction_], true);
    // Clearing the direction lets the next step restart the walk even when it goes the same way.
    direction_ = kStanding;
}

ActionWrapper* HeroUnit::move(float duration, engine::Vec2 from, engine::Vec2 to) {
    engine::MoveTo* slide = engine::MoveTo::create(duration, to);
    if (view_) {
        view_->setPosition(from);
        view_->runAct(slide);
    }
    return ActionWrapper::create(slide, false);
}
