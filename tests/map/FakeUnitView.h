/*
 * Replaces a drawn unit with a recorder: what the tests look at is stored in public fields, and
 * the other calls do nothing. Where a real view would return a running effect, this one returns a
 * plain delay of the length asked for, so a sequence waiting on the effect still takes its time.
 */
#pragma once

#include "map/AUnitPresenter.h"
#include "map/AUnitView.h"

#include "actions/ActionWrapper.h"

#include <map>
#include <string>
#include <vector>

// A unit view that draws nothing and remembers what it was told: which parts show, the
// animations started, where it stands and in which order it draws.
class FakeUnitView : public AUnitView {
public:
    void setName(const std::string&) override {}
    // The last call for a part wins, and a part not mentioned yet has no entry; hideAll() leaves
    // these flags as they are.
    void visible(const std::string& part, bool v) override { shown[part] = v; }
    void opacity(const std::string&, float) override {}
    void hideAll() override {}
    void loadSSAnimations(const BaseSpriteDef::ArtPack&) override {}
    void loadSSImages(const BaseSpriteDef::ArtPack&) override {}
    // Repeats are kept, so the list shows how often and in what order animations started.
    void runSSAnimation(const std::string& name, bool) override { animations.push_back(name); }
    SSAnimate* getSSAnimation(const std::string&) override { return nullptr; }
    SSAnimatedSprite getAniamtedSprite(const std::string&) override { return {}; }
    void remove() override {}
    ActionWrapper* fadeIn(const std::string&, float d) override { return getDelay(d); }
    ActionWrapper* fadeOut(const std::string&, float d) override { return getDelay(d); }
    ActionWrapper* skewTo(const std::string&, float d, float, float, Easing) override { return getDelay(d); }
    ActionWrapper* scaleFromTo(const std::string&, float d, float, float, Easing) override { return getDelay(d); }
    ActionWrapper* translateTo(const std::string&, float d, float, float, Easing) override { return getDelay(d); }
    void forEachNode(engine::Node*, std::function<void(engine::Node*)>) override {}

    void setPresenter(AUnitPresenter* p) override {
        presenter = p;
        // Links the two in both directions; a null presenter clears this side alone.
        if (p)
            p->setView(this);
    }
    void setPosition(engine::Vec2 p) override { position = p; }
    void setZOrder(int z) override { zOrder = z; }
    void runAct(engine::Action*) override { ++actsRun; }
    void setClickable(bool c) override { clickable = c; }
    BaseAction* jellyDrop(int count, float height) override {
        drops.push_back({count, height});
        // The wait is 0.75 s whatever the count and height, which are kept in drops.
        return getDelay(0.75f);
    }

    AUnitPresenter* presenter = nullptr;
    std::map<std::string, bool> shown;
    std::vector<std::string> animations;
    std::vector<std::pair<int, float>> drops;
    engine::Vec2 position;
    int zOrder = 0;
    int actsRun = 0;
    bool clickable = false;
};
