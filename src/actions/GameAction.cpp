/*
 * Homes one node in on another by aiming afresh at every step.
 */
#include "actions/GameAction.h"

GameAction* GameAction::create() {
    auto* action = new GameAction();
    action->autorelease();
    return action;
}

bool GameAction::isDone() const {
    if (!target_ || !destNode_)
        return false;
    return target_->getPosition().distance(destNode_->getPosition()) < arrivalRadius_;
}

void GameAction::step(float dt) {
    if (!target_ || !destNode_)
        return;
    engine::Vec2 position = target_->getPosition();
    // Both positions are read again each step, so a moving destination is followed. At speed 1000
    // and dt = 0.016 the target moves 16 units.
    engine::Vec2 direction = (destNode_->getPosition() - position).getNormalized();
    target_->setPosition(position + direction * (speed_ * dt));
}
