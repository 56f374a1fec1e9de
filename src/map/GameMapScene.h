#pragma once

#include "map/AMapView.h"
#include "map/MapArguments.h"

#include "fight/core/HudList.h"

#include "toolkit/BackKeyAction.h"
#include "toolkit/BaseWhiteLayer.h"
#include "toolkit/PopupShade.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FightPopup2;
class GameMapPresenter;
class HeroDetailsPopup2;
class HerosListPopup2;
class HudElement;
class InfoTopBarWidget;
class LevelFlags;
class MapFraming;
class SeeThroughTrees;
class SingleResourceWidget;

namespace engine {
class Button;
class ImageView;
class LayerColor;
class Node;
class Scene;
class ScrollView;
class Text;
} // namespace engine

// The world map screen: the view half of the map. It builds the background, the map area
// that the presenter scrolls (the player cannot drag it), the top bar with the coin and jewel
// counters, the heroes button, and a shade holding the fight popup and the two hero popups;
// it makes the presenter, steps it every frame, makes the views of cells and units on its
// request, wires the popups' buttons to it, runs the device back key and plays the counters
// and the flying coins. From the fight popup it pushes the fight screen of the chosen level,
// which comes back by replacing everything with a new map screen.
//
// Lifecycle: `scene` makes it inside an engine scene; it owns its presenter (and through it
// the cells, units and hero) and destroys it first when it goes. With no popup open the
// back key ends the application; with one open it closes it (the details go back to the
// list).
class GameMapScene : public BaseWhiteLayer, public AMapView, public MapArguments {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* kScreenName = "GameMapScene";
    static constexpr const char* kHeroesButtonImageName = "test/heroes.png";
    static constexpr const char* kBackgroundImage = "2_map_back.png";
    static constexpr const char* kFightPopupImage = "test/fight_arrow_head.png";
    static constexpr const char* kCoinImage = "creatures/coin/coin_0001.png";
    static constexpr std::uint8_t kShadeOpacity = 216;
    static constexpr int kShadeZ = 100;
    static constexpr int kTopBarZ = 101;
    static constexpr const char* kNoticeFont = "circe_extrabold.ttf";
    static constexpr int kFlyingCoinZ = 102;
    // The standing loop the hero breathes in while it has not walked yet.
    static constexpr const char* kBreathAnimation = "main_lb";
    // Pixels, in design units, that the point the view shows keeps from the view's sides,
    // bottom and top when the view moves toward the island's middle.
    static constexpr float kFramingSide = 500.0f;
    static constexpr float kFramingBottom = 1300.0f;
    static constexpr float kFramingTop = 1200.0f;
    // Design units the arrow toward a next flag out of sight keeps inside the window's edges
    // (and under the top bar).
    static constexpr float kPointerInset = 220.0f;
    // What a counter's plus button says, under the top bar, for a few seconds.
    static constexpr const char* kCoinsPlusText = "Coins are won in fights";
    static constexpr const char* kGemsPlusText = "Jewels cannot be bought yet";
    static constexpr float kNoticeTime = 2.0f;

    // An engine scene holding a map screen of the window's size opened with the arguments
    // (the keys are this class's constants).
    static engine::Scene* scene(const Parameters& parameters);
    // The screen itself; none when it cannot be built.
    static GameMapScene* create(const Parameters& parameters);
    ~GameMapScene() override;

    // Steps the presenter, then the running animations, then drops the finished ones.
    void update(float dt) override;
    // A save that failed is said once, on a line under the top bar.
    void showSaveFailure();
    // Starts a screen animation: stepped every frame from the next one on.
    void addHud(std::unique_ptr<HudElement> element);
    void cleanHuds();
    void deleteHud(HudElement* element);

    // AMapView
    void setMapSize(float width, float height) override;
    // With the view's effects on, the view shows the point as `MapFraming` frames it, so the
    // island fills the screen; the point asked for is kept and framed again once the map is
    // built.
    APixelView* createSprite(BaseSpriteDef* def) override;
    AUnitView* createUnit(BaseSpriteDef* def) override;
    void animateCoins(engine::Vec2 from, int total, int gained) override;
    void animateGems(engine::Vec2 from, int total, int gained) override;
    void animateShopCoins(int total, int change, int level) override;
    void animateShopPurchase(int total, int change) override;
    void showNotEnoughCoins() override;
    void setScrollPosition(engine::Vec2 position) override;
    void showFightPopup(const std::string& locationId, const std::string& levelId, const std::string& description,
                        const std::string& levelDescription, const std::string& heroId) override;
    void showHeroDetailsPopup(HeroDef* def, HeroPopupType type) override;
    void updateHeroDetailsPopup(HeroDef* def, HeroPopupType type) override;
    void showHerosListPopup(const std::vector<HeroDef*>& heroes) override;

    // The counter counts from total − gained to total in 20 steps of 0.15 s.
    void animateWidget(int total, int gained, SingleResourceWidget* counter);
    // Up to 20 pictures scatter from `from` and fly to `to`, one after another over a second.
    void animateRes(engine::Vec2 from, engine::Vec2 to, int gained, const std::string& picture);
    void showShadeAnimated(bool show);

    GameMapPresenter* getPresenter() const { return presenter_.get(); }
    engine::ScrollView* getMapArea() const { return mapArea_; }
    engine::Node* getMapNode() const { return mapNode_; }
    InfoTopBarWidget* getTopBar() const { return topBar_; }
    // The line under the top bar that says the progress could not be saved; none until then.
    engine::Text* getSaveNotice() const { return saveNotice_; }
    // The short line a plus button shows; none when it has faded.
    engine::Text* getNotice() const { return notice_; }
    engine::LayerColor* getShade() const { return shade_; }
    FightPopup2* getFightPopup() const { return fightPopup_; }
    HeroDetailsPopup2* getHeroDetailsPopup() const { return detailsPopup_; }
    HerosListPopup2* getHerosListPopup() const { return listPopup_; }
    engine::Button* getHeroesButton() const { return heroesButton_; }
    engine::ImageView* getBackground() const { return background_; }
    // Whether the game's configuration has the view's own effects on (capsules, the flags'
    // numbers and hops, see-through trees, the breathing hero, the framed view).
    bool hasEffects() const { return effects_; }
    // The flags' numbers and the next level's mark; none with the effects off.
    LevelFlags* getLevelFlags() const { return flags_.get(); }
    // The map point the presenter last asked the view to show.
    engine::Vec2 getScrollTarget() const { return scrollTarget_; }
    // How the view frames a map point; only once the map is built.
    MapFraming framing() const;
    std::size_t getHudCount() const { return huds_.size(); }

protected:
    GameMapScene() = default;
    bool init(const Parameters& parameters);

private:
    void createShade();
    // The map point of the map node as a point of this screen.
    engine::Vec2 fromMap(engine::Vec2 point) const;
    // Where flying pictures land: the counter's icon, as a point of this screen; the origin
    // without a counter.
    engine::Vec2 counterTarget(const SingleResourceWidget* counter) const;
    // The coins counter's target.
    engine::Vec2 coinsTarget() const;
    void setUpHeroDetails(HeroDef* def, HeroPopupType type);
    // A line under the top bar that fades after a few seconds; a new one replaces it.
    void showNotice(const std::string& text);
    // Back to the map: the screen's back ends the game again, the shade goes, taps are taken.
    void backToMap();
    // A hero that has not walked yet stands breathing instead of still.
    void breathe();

    std::unique_ptr<GameMapPresenter> presenter_;
    // Nodes of the screen's tree (owned by it), made once by `init`.
    engine::ImageView* background_ = nullptr;
    engine::ScrollView* mapArea_ = nullptr;
    engine::Node* mapNode_ = nullptr;
    InfoTopBarWidget* topBar_ = nullptr;
    // Child, owned by the node tree; null until a save fails.
    engine::Text* saveNotice_ = nullptr;
    // Child, owned by the node tree; null when no notice shows.
    engine::Text* notice_ = nullptr;
    PopupShade* shade_ = nullptr;
    FightPopup2* fightPopup_ = nullptr;
    HeroDetailsPopup2* detailsPopup_ = nullptr;
    HerosListPopup2* listPopup_ = nullptr;
    engine::Button* heroesButton_ = nullptr;
    // The running animations: counters and flying coins.
    HudList huds_;
    // The presenter's back with no popup open; the open popup's while one is up.
    BackKeyAction backAction_;
    bool effects_ = false;
    std::unique_ptr<LevelFlags> flags_;
    std::unique_ptr<SeeThroughTrees> trees_;
    engine::Vec2 scrollTarget_;
    // The counters' animations the presenter asks for while it builds the map, run once the
    // view is framed.
    std::vector<std::function<void()>> untilFramed_;
};
