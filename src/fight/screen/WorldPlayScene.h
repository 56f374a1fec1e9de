#pragma once

#include "fight/core/APlayView.h"
#include "fight/core/FightGeometry.h"
#include "fight/core/HudList.h"
#include "fight/core/MapSceneFactory.h"
#include "fight/screen/ArenaFit.h"
#include "fight/screen/WorldBaseScene.h"

#include "toolkit/BackKeyAction.h"
#include "toolkit/PopupShade.h"

#include "engine/base/Size.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class APlayPresenter;
class FightArrow;
class FightLife;
class FightTopBar;
class FinishRowMark;
class HitEffects;
class HudElement;
class LosePopup2;
class FightPlayAids;
class PausePopup2;
class SimplePopup;
class WinPopup2;
class WorldPlayPresenter;

namespace engine {
class Button;
class ImageView;
class LayerColor;
class Scene;
class Text;
} // namespace engine

// The fight screen: the view of one level's fight. It builds the fixed art of the arena
// (background, bottom strip, pause button), the aiming arrow, the aiming hint (a ghost of
// the hero and a finger) and a dimming shadow holding the lose, win and pause popups; it
// makes the level presenter and starts the level, steps it every frame, plays the flying
// coins and the hint, and runs the device back key.
//
// Lifecycle: `scene` makes it inside an engine scene that the caller pushes or runs; it
// owns its presenter (and through it the turn machine, the physics world and the bodies)
// and destroys it first when it goes. While paused neither the presenter nor the screen's
// own animations advance. What the back key does follows the popups: the presenter's back
// while playing, closing the pause while paused, nothing over the win or lose popup.
class WorldPlayScene : public WorldBaseScene, public APlayView {
public:
    static constexpr const char* kScreenName = "WorldPlayScene";
    static constexpr const char* kFightArrowPng = "ui/2_fight_arrow.png";
    static constexpr const char* kPauseButtonImageName = "test/pause.png";
    static constexpr const char* kBackImage = "2_fight_back.png";
    static constexpr const char* kBottomImage = "2_fight_bottom.png";
    // The scene behind the arena, covering the window.
    static constexpr const char* kSceneImage = "2_fight_scene.png";
    static constexpr const char* kBarrelShadowImage = "heroes/character_barrel/battle/battleBarrel0023.png";
    static constexpr const char* kTutorialFingerImage = "test/tutorial_finger.png";
    static constexpr const char* kPopupImage = "test/fight_arrow_head.png";
    static constexpr const char* kCoinImage = "creatures/coin/coin_0001.png";
    static constexpr int kArrowPictures = 7;
    static constexpr std::uint8_t kBackShadowOpacity = 212;
    // With the view's effects on: the popups' framed panel, their pictures, and a lighter ink
    // dim that fades in.
    static constexpr const char* kPopupPanelImage = "ui/popup_panel.png";
    static constexpr const char* kWinImage = "ui/win_picture.png";
    static constexpr const char* kLoseImage = "ui/lose_picture.png";
    static constexpr std::uint8_t kLightShadowOpacity = 150;
    static constexpr float kShadowFadeTime = 0.25f;
    // The lose popup as the win popup is laid out: a line where the win has its coins (the one
    // way a level is lost), and the picture below it, design units below the centre.
    static constexpr const char* kLoseReason = "A creature crossed your line";
    static constexpr float kLosePictureY = -300.0f;
    // The panel's size in design units, and the share of the window it may take at most.
    static constexpr float kPanelWidth = 2900.0f;
    static constexpr float kPanelHeight = 3960.0f;
    static constexpr float kPanelRoom = 0.94f;

    // An engine scene holding a fight screen of the window's size for the level. Leaving the
    // fight for the map goes through `toMap`; without one it changes no screen.
    static engine::Scene* scene(const std::string& locationId, const std::string& levelId,
                                MapSceneFactory toMap = {});
    // The screen itself; none when it cannot be built.
    static WorldPlayScene* create(engine::Size windowSize, int designedSize, const std::string& locationId,
                                  const std::string& levelId, MapSceneFactory toMap = {});
    ~WorldPlayScene() override;

    // Steps the presenter and the running screen animations, unless paused.
    void update(float dt) override;

    // APlayView
    void showWin(int coins, int jewels) override;
    void showFail(int coins, int jewels) override;
    void showPause() override;
    void updateArrow(engine::Vec2 position, float angle, float length, bool visible) override;
    void animateCoins(engine::Vec2 screenPosition, int amount) override;
    void playTutorialAnimation(engine::Vec2 from, engine::Vec2 to) override;

    // A mathematical angle in radians (counter-clockwise from the x axis) as the engine's
    // rotation in whole degrees (clockwise from the y axis), truncated toward zero.
    static int radToAngles(float angle);

    // Starts a screen animation: stepped every frame from the next one on (an animation
    // started by another while the animations are stepped waits for the next frame).
    void addHud(std::unique_ptr<HudElement> element);
    // Deletes the screen animations that are over, with their pictures.
    void cleanHuds();
    // Takes the animation's picture off the screen and deletes it; one that is running its
    // own step is deleted when the step is over.
    void deleteHud(HudElement* element);

    // The presenter; none while it is being destroyed.
    APlayPresenter* getPresenter() const;
    WorldPlayPresenter* getWorldPlayPresenter() const { return presenter_.get(); }
    // Where the physics world lies on this screen, as its sprites and presenter have it.
    const FightGeometry& getGeometry() const { return geometry_; }
    const engine::Size& getWindowSize() const { return windowSize_; }
    const std::string& getLocationId() const { return locationId_; }
    const std::string& getLevelId() const { return levelId_; }
    bool isPaused() const { return paused_; }
    FightArrow* getArrow() const { return arrow_; }
    engine::ImageView* getBarrelShadow() const { return barrelShadow_; }
    engine::ImageView* getTutorialFinger() const { return tutorialFinger_; }
    engine::LayerColor* getBackShadow() const { return backShadow_; }
    LosePopup2* getLosePopup() const { return losePopup_; }
    WinPopup2* getWinPopup() const { return winPopup_; }
    PausePopup2* getPausePopup() const { return pausePopup_; }
    engine::Button* getPauseButton() const { return pauseButton_; }
    engine::ImageView* getBackImage() const { return backImage_; }
    engine::ImageView* getBottomImage() const { return bottomImage_; }
    engine::ImageView* getSceneImage() const { return sceneImage_; }
    // How the arena's layers are fitted into the window.
    const ArenaFit& getArenaFit() const { return fit_; }
    // Moves the arena's layers by an offset in window pixels from where the fit puts them
    // (the shake of a hit); zero puts them back.
    void setArenaOffset(engine::Vec2 offset);
    // The hit effects; none when the game's configuration turns the view's effects off.
    HitEffects* getHitEffects() const { return hitEffects_.get(); }
    // The standing bodies' breath, blinks and glances; none with the view's effects off.
    FightLife* getLife() const { return life_.get(); }
    // The warning on the last row before the creatures' finish line; none with the effects off.
    FinishRowMark* getFinishRowMark() const { return finishRowMark_.get(); }
    // The top bar (level, coins, creatures left); none with the view's effects off.
    FightTopBar* getTopBar() const { return topBar_; }
    // The banner that opens the fight while it shows; none once it is gone or with the
    // effects off.
    engine::Text* getLevelBanner() const { return levelBanner_; }
    static constexpr float kBannerTime = 1.4f;
    static constexpr const char* kBannerText = "FIGHT!";
    // Design units: the banner's font size and outline (the win's banner shares its face).
    static constexpr float kBannerSize = 360.0f;
    static constexpr float kBannerOutline = 28.0f;
    std::size_t getHudCount() const { return huds_.size(); }
    // The aim preview's dots and the fast-forward and recall buttons.
    FightPlayAids* getPlayAids() const { return playAids_.get(); }

protected:
    WorldPlayScene(engine::Size windowSize, int designedSize, std::string locationId, std::string levelId,
                   MapSceneFactory toMap);
    bool init() override;

private:
    // The back key runs the presenter's back.
    void handleBack();
    // Scales and places the arena's layers by the fit, so that the arena fills the window.
    void fitArena();
    void createBackShadow();
    void createPauseBtn();
    void createSceneImage();
    void createBackImage();
    void createBackImageBottom();
    void createFightArrow();
    void createBarrelShadow();
    void createTutorialFinger();
    void createPresenter();
    void createTopBar();
    // "FIGHT!" across the arena as the fight opens: it pops in, holds and fades.
    void playLevelBanner();
    // Hides the shadow and the popup over it.
    void closePopup(SimplePopup* popup);
    // With the view's effects on: the framed panels behind the popups and the lighter dim.
    void dressPopups();
    // Shows the shade; with the view's effects on it fades in.
    void showShade();

    engine::Size windowSize_;
    int designedSize_ = 0;
    FightGeometry geometry_;
    std::string locationId_;
    std::string levelId_;
    MapSceneFactory toMap_;

    // Nodes of the screen's tree (owned by it), made once at construction.
    FightArrow* arrow_ = nullptr;
    engine::ImageView* barrelShadow_ = nullptr;
    engine::ImageView* tutorialFinger_ = nullptr;
    bool paused_ = false;
    PopupShade* backShadow_ = nullptr;
    LosePopup2* losePopup_ = nullptr;
    WinPopup2* winPopup_ = nullptr;
    PausePopup2* pausePopup_ = nullptr;
    engine::Button* pauseButton_ = nullptr;
    std::unique_ptr<FightPlayAids> playAids_;
    // The running screen animations: flying coins, the aiming hint.
    HudList huds_;
    engine::ImageView* backImage_ = nullptr;
    engine::ImageView* bottomImage_ = nullptr;
    engine::ImageView* sceneImage_ = nullptr;
    FightTopBar* topBar_ = nullptr;
    engine::Text* levelBanner_ = nullptr;
    ArenaFit fit_;
    // The presenter's back while playing; the open popup's while one is up.
    BackKeyAction backAction_;

    std::unique_ptr<HitEffects> hitEffects_;
    std::unique_ptr<FightLife> life_;
    std::unique_ptr<FinishRowMark> finishRowMark_;
    std::unique_ptr<WorldPlayPresenter> presenter_;
};
