/*
 * Answers a fight's picture calls without drawing: timed operations become plain delays of the
 * same length, so actions waiting on them start on time, and placing only records coordinates.
 */
#include "fight/headless/HeadlessSprite.h"

#include "actions/ActionWrapper.h"

namespace {
// How long the floating points and the burst of drops play on screen.
constexpr float kPointsTime = 2.0f;
constexpr float kTwoDropsTime = 0.8f;
constexpr float kFourDropsTime = 0.9f;
} // namespace

ActionWrapper* HeadlessSprite::fadeIn(const std::string&, float duration) {
    return getDelay(duration);
}

ActionWrapper* HeadlessSprite::fadeOut(const std::string&, float duration) {
    return getDelay(duration);
}

ActionWrapper* HeadlessSprite::skewTo(const std::string&, float duration, float, float, Easing) {
    return getDelay(duration);
}

ActionWrapper* HeadlessSprite::scaleFromTo(const std::string&, float duration, float, float, Easing) {
    return getDelay(duration);
}

ActionWrapper* HeadlessSprite::translateTo(const std::string&, float duration, float, float, Easing) {
    return getDelay(duration);
}

void HeadlessSprite::setPosition(const b2Vec2& position, float) {
    physicsPosition_ = position;
    // With scale 32 and origin (100, 50), physics (2, -1) lands at (164, 18). The angle is not
    // kept.
    screenPosition_ = origin_ + engine::Vec2(position.x, position.y) * scale_;
}

BaseAction* HeadlessSprite::showPoints(int) {
    return getDelay(kPointsTime);
}

BaseAction* HeadlessSprite::jellyDrop(int count, float) {
    // Only a count of exactly 2 takes the shorter time; 3 waits 0.9 like 4.
    return getDelay(count == 2 ? kTwoDropsTime : kFourDropsTime);
}

bool HeadlessSprite::isShown(const std::string& part) const {
    auto it = shown_.find(part);
    // A part never passed to `visible` counts as hidden.
    return it != shown_.end() && it->second;
}
