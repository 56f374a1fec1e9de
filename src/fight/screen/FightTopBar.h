#pragma once

#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"

#include <string>

class WorldPlayPresenter;

namespace engine {
class ImageView;
class Text;
} // namespace engine

// The fight's top bar, left of the pause button: the level's name, the coins won in this fight
// (the flying coins land in it, and it counts up to them with a bump) and the creatures left
// to defeat. A node of the front layer, laid out in its pixels at the profile's scale.
class FightTopBar : public engine::Widget {
public:
    static constexpr const char* kCapsuleImage = "ui/hud_capsule.png";
    static constexpr const char* kCoinImage = "ui/2_coin_icon.png";
    static constexpr const char* kCreatureImage = "creatures/blob/main.png";
    // Seconds the shown coins take to count up one coin.
    static constexpr float kCountStep = 0.08f;

    // A bar whose top left corner is at `topLeft` (in its parent's pixels), for the level. Its
    // name capsule gives up width so that the bar ends at `right` or before it (the buttons that
    // share the top of the screen start there), down to a short capsule for narrow windows.
    static FightTopBar* create(engine::Vec2 topLeft, const std::string& levelId, float right);

    // "LEVEL 3" for "loc1.level03", "TUTORIAL" for "loc1.tutorial", else the id's last part
    // in capitals.
    static std::string levelName(const std::string& levelId);

    // Where a flying coin lands: the middle of the coin icon, in the parent's pixels.
    engine::Vec2 coinTarget() const;
    // A flying coin has landed: the counter goes up by `amount` and bumps.
    void coinLanded(int amount);
    // Once a frame: counts the shown coins towards the landed ones and reads the creatures left.
    void update(float dt, WorldPlayPresenter* presenter);

    int getShownCoins() const { return shownCoins_; }
    int getLandedCoins() const { return landedCoins_; }
    int getCreaturesLeft() const { return creaturesLeft_; }
    engine::Text* getNameLabel() const { return name_; }
    engine::Text* getCoinsLabel() const { return coins_; }
    engine::Text* getCreaturesLabel() const { return creatures_; }

private:
    FightTopBar() = default;
    bool init(engine::Vec2 topLeft, const std::string& levelId, float right);
    // A capsule `width` design units wide at `left` (design units from the bar's left edge).
    engine::ImageView* addCapsule(float left, float width);
    engine::Text* addText(engine::Node* capsule, const std::string& text, float left);

    // Children of the bar, owned by the node tree.
    engine::Text* name_ = nullptr;
    engine::Text* coins_ = nullptr;
    engine::Text* creatures_ = nullptr;
    engine::ImageView* coinIcon_ = nullptr;
    int shownCoins_ = 0;
    int landedCoins_ = 0;
    int creaturesLeft_ = -1;
    float countClock_ = 0.0f;
    float bumpLeft_ = 0.0f;
};
