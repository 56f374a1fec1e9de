#pragma once

#include "map/HeroPopupType.h"

#include "toolkit/SimplePopup.h"

#include <cstdint>
#include <functional>
#include <string>

class HeroDef;
struct Props;
class InfinitySequence;
class SHView;

namespace engine {
class Button;
class Text;
} // namespace engine

// The hero shop's page of one hero: its big picture with its level in a frame, its
// description, and the buttons that fit what the player may do with it (buy it, make it the
// current hero, upgrade it), the prices below them. It only shows and reports: the map
// decides which hero and which offer, and what the buttons do.
//
// Lifecycle: made once, hidden, by the map screen; `show` and `update` rebuild its content
// from a definition that it does not keep.
class HeroDetailsPopup2 : public SimplePopup {
public:
    // Child tags inside a price button.
    static constexpr int32_t BUTTON_TAG = 1;
    static constexpr int32_t IMG_TAG = 2;
    static constexpr int32_t PRICE_TAG = 3;

    static constexpr const char* kBackImage = "test/fight_back.png";
    static constexpr const char* kUseImage = "test/green_main_btn.png";
    static constexpr const char* kUpImage = "test/main_btn.png";
    static constexpr const char* kBuyImage = "test/green_main_btn.png";
    static constexpr const char* kTagImage = "test/tag.png";
    static constexpr const char* kLevelFrameImage = "test/level_frame.png";
    static constexpr const char* kFont = "circe_extrabold.ttf";
    // Said for a while when a purchase or an upgrade wants more coins than the player has.
    static constexpr const char* kNotEnoughCoinsText = "not enough coins";
    static constexpr float kWarningTime = 1.6f;
    static constexpr float kShakeTime = 0.4f;
    static constexpr float kFadeTime = 0.4f;
    // Design units kept clear at each side of the description's lines.
    static constexpr float kTextMargin = 160.0f;

    // A square of the designed size; none when the popup cannot be built.
    static HeroDetailsPopup2* create();
    // The description view, then the back, use, upgrade and buy buttons in the row.
    bool init() override;
    // The description sits 1300 design units above the centre.
    void resize(const engine::Size& size) override;

    // Reports the screen, fills the popup for the hero and pops it in.
    void show(const HeroDef& def, HeroPopupType type);
    // Fills the popup for the hero without the pop-in: after a purchase, a change of hero or
    // an upgrade.
    void update(const HeroDef& def, HeroPopupType type);

    // Each replaces the button's earlier action; a button whose action was never set does
    // nothing.
    void setBackAction(std::function<void()> action);
    void setUseAction(std::function<void()> action);
    void setUpAction(std::function<void()> action);
    void setBuyAction(std::function<void()> action);

    // The new level number grows fivefold over the frame in 0.5 s while it fades in, stays
    // and fades out; for the caller to run. Empty before any hero picture was shown.
    InfinitySequence* animateLevel(int level);
    // The shown price shakes and "not enough coins" shows under the picture, then fades; for
    // the caller to run.
    InfinitySequence* refuseForCoins();

    // What the popup says of the hero beside its description: "IN USE", "OWNED" or "NOT OWNED"
    // by the offer, "COMING SOON" for a hero that cannot be had yet; empty for a hero of no
    // kind.
    static std::string getStatusText(const HeroDef& def, HeroPopupType type);
    // What the next level gives, from the properties of the level now and the next one:
    // "Level 3: hit +4, health +10" (each damage and armour kind and the health that change).
    static std::string getNextLevelText(const Props& now, const Props& next, int nextLevel);

    static std::string getTitleTextStyle(const std::string& text);
    static std::string getPriceHtml(int n);
    static std::string getLevelHtml(int n);
    void setDescription(const std::string& text);
    void setLevel(int n);
    void setBuyPrice(int n);
    void setUpPrice(int n);

    engine::Button* getBackButton() const { return backButton_; }
    engine::Button* getUseButton() const { return useButton_; }
    engine::Button* getUpButton() const { return upButton_; }
    engine::Button* getBuyButton() const { return buyButton_; }
    engine::Node* getUpPriceButton() const { return upPriceButton_; }
    engine::Node* getBuyPriceButton() const { return buyPriceButton_; }
    SHView* getDescriptionView() const { return descriptionView_; }
    SHView* getLevelView() const { return levelView_; }
    SHView* getUpPriceView() const { return upPriceView_; }
    SHView* getBuyPriceView() const { return buyPriceView_; }
    engine::Text* getLevelUpText() const { return levelUpText_; }
    engine::Text* getNameLabel() const { return nameLabel_; }
    engine::Text* getStatusLabel() const { return statusLabel_; }
    engine::Text* getNextLevelLabel() const { return nextLevelLabel_; }
    engine::Text* getWarningLabel() const { return warningLabel_; }

protected:
    HeroDetailsPopup2() = default;

private:
    // A plain node holding the price tag, the button on the tag's top edge and the price
    // view below the button; as wide as the button, so the row spaces it by the button.
    engine::Node* createPriceButton(const std::string& image, const std::string& text);
    void showInternal(const HeroDef& def, HeroPopupType type);
    // The name, the status and the next level's line, and the description fitted into the popup.
    void showLines(const HeroDef& def, HeroPopupType type);
    engine::Text* createLine(float size, float y);

    // Children of the popup's node tree; none before `init`, the level ones before the first
    // hero with a picture.
    SHView* descriptionView_ = nullptr;
    engine::Button* backButton_ = nullptr;
    engine::Button* useButton_ = nullptr;
    engine::Button* upButton_ = nullptr;
    engine::Button* buyButton_ = nullptr;
    engine::Text* levelUpText_ = nullptr;
    SHView* levelView_ = nullptr;
    SHView* upPriceView_ = nullptr;
    SHView* buyPriceView_ = nullptr;
    engine::Node* upPriceButton_ = nullptr;
    engine::Node* buyPriceButton_ = nullptr;
    // Lines of text, children made by `init`: the hero's name above the description, its
    // status and the next level under the picture, and the warning above the buttons.
    engine::Text* nameLabel_ = nullptr;
    engine::Text* statusLabel_ = nullptr;
    engine::Text* nextLevelLabel_ = nullptr;
    engine::Text* warningLabel_ = nullptr;
    // The number of the last refusal; a refusal's fade stops once another has begun.
    int refusal_ = 0;
};
