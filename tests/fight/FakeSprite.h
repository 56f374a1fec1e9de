/*
 * Takes the calls a body makes on its picture and leaves them in public fields for a test to read.
 * The setters overwrite, so a field holds the last value told, while hideAll, remove and
 * setPosition are also counted. What would have to hand out an animation or an action returns null
 * or an empty value.
 */
#pragma once

#include "fight/core/AB2BaseSprite.h"

#include <map>
#include <string>

// A body sprite that draws nothing and remembers what it was told: where it stands, which
// parts show, whether it was removed. The timed operations give no action.
class FakeSprite : public AB2BaseSprite {
public:
    void setName(const std::string& n) override { name = n; }
    void visible(const std::string& part, bool v) override { shown[part] = v; }
    void opacity(const std::string& part, float o) override { opacities[part] = o; }
    // Leaves the map of shown parts alone, so a part set visible earlier still reads true there
    // afterwards.
    void hideAll() override { ++hideAllCalls; }
    void loadSSAnimations(const BaseSpriteDef::ArtPack&) override {}
    void loadSSImages(const BaseSpriteDef::ArtPack&) override {}
    void runSSAnimation(const std::string&, bool) override {}
    SSAnimate* getSSAnimation(const std::string&) override { return nullptr; }
    SSAnimatedSprite getAniamtedSprite(const std::string&) override { return {}; }
    // Frees nothing: FakeView owns the sprite, and a test still reads this count after the body is
    // gone.
    void remove() override { ++removeCalls; }
    ActionWrapper* fadeIn(const std::string&, float) override { return nullptr; }
    ActionWrapper* fadeOut(const std::string&, float) override { return nullptr; }
    ActionWrapper* skewTo(const std::string&, float, float, float, Easing) override { return nullptr; }
    ActionWrapper* scaleFromTo(const std::string&, float, float, float, Easing) override { return nullptr; }
    ActionWrapper* translateTo(const std::string&, float, float, float, Easing) override { return nullptr; }
    void forEachNode(engine::Node*, std::function<void(engine::Node*)>) override {}

    void setPosition(const b2Vec2& p, float a) override {
        position = p;
        angle = a;
        ++positionCalls;
    }
    // Uses a fixed 100 screen units per physics unit and no offset, so (1.5, -2) reads as (150,
    // -200).
    engine::Vec2 getPosition() override { return {position.x * 100.0f, position.y * 100.0f}; }
    b2Vec2 getContentSize() override { return {0.0f, 0.0f}; }
    BaseAction* showPoints(int) override { return nullptr; }
    BaseAction* jellyDrop(int, float) override { return nullptr; }
    void showHp(bool v) override { hpShown = v; }
    void setHp(int v) override { hp = v; }

    std::string name;
    std::map<std::string, bool> shown;
    std::map<std::string, float> opacities;
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
    int positionCalls = 0;
    int hideAllCalls = 0;
    int removeCalls = 0;
    bool hpShown = false;
    int hp = 0;
};
