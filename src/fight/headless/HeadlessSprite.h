#pragma once

#include "fight/core/AB2BaseSprite.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>

// A body picture with no art, for fights played without a screen (tests, the simulator).
// It keeps where it was placed and which parts were shown; its timed operations wait for
// their duration and do nothing else, so a fight keeps the timing it has on screen. The
// headless view holds it as a screen layer would, until it is taken off the screen.
class HeadlessSprite : public engine::Ref, public AB2BaseSprite {
public:
    // Physics units to the sprite's screen position; (0, 0) is the physics origin's place.
    HeadlessSprite(float scale, engine::Vec2 origin) : scale_(scale), origin_(origin) {}

    void setName(const std::string& name) override { name_ = name; }
    void visible(const std::string& part, bool visible) override { shown_[part] = visible; }
    void opacity(const std::string&, float) override {}
    void hideAll() override {}
    void loadSSAnimations(const BaseSpriteDef::ArtPack&) override {}
    void loadSSImages(const BaseSpriteDef::ArtPack&) override {}
    void runSSAnimation(const std::string&, bool) override {}
    SSAnimate* getSSAnimation(const std::string&) override { return nullptr; }
    SSAnimatedSprite getAniamtedSprite(const std::string&) override { return {}; }
    void remove() override { removed_ = true; }
    ActionWrapper* fadeIn(const std::string& part, float duration) override;
    ActionWrapper* fadeOut(const std::string& part, float duration) override;
    ActionWrapper* skewTo(const std::string& part, float duration, float x, float y, Easing easing) override;
    ActionWrapper* scaleFromTo(const std::string& part, float duration, float from, float to,
                               Easing easing) override;
    ActionWrapper* translateTo(const std::string& part, float duration, float x, float y,
                               Easing easing) override;
    void forEachNode(engine::Node*, std::function<void(engine::Node*)>) override {}

    void setPosition(const b2Vec2& position, float angle) override;
    engine::Vec2 getPosition() override { return screenPosition_; }
    b2Vec2 getContentSize() override { return {0.0f, 0.0f}; }
    BaseAction* showPoints(int points) override;
    BaseAction* jellyDrop(int count, float spread) override;
    void showHp(bool visible) override { hpShown_ = visible; }
    void setHp(int hp) override { hp_ = hp; }

    const std::string& getName() const { return name_; }
    bool isShown(const std::string& part) const;
    b2Vec2 getPhysicsPosition() const { return physicsPosition_; }
    bool isHpShown() const { return hpShown_; }
    int getHp() const { return hp_; }
    bool isRemoved() const { return removed_; }

private:
    float scale_;
    engine::Vec2 origin_;
    std::string name_;
    std::map<std::string, bool> shown_;
    b2Vec2 physicsPosition_{0.0f, 0.0f};
    engine::Vec2 screenPosition_;
    bool hpShown_ = false;
    int hp_ = 0;
    bool removed_ = false;
};
