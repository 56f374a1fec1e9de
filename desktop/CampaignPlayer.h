#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/events/Gesture.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class BasePixel;
class BaseUnit;
class GameBody;
class GameMapScene;
class SplashScene;
class WorldPlayScene;

// A player of the whole game, for the headless campaign and the tests of long sessions. After
// each frame it looks at the running screen and does what a player's finger would: taps the
// splash, plays the fight by drags aimed with `LowestEnemyAim`, taps the win or lose popup's
// map button, on the map walks to the next level in legs (each a tap on the cell farthest along
// the way that shows in the window) and accepts its fight popup, and in the hero shop buys and
// upgrades heroes when the coins allow. Every act is a touch sent through the director (one
// event a frame); the screens, presenters, popups and buttons do the rest. It reads the
// screens, the map's cells and the player progress to decide, and never calls a presenter.
//
// It is done when every level of the start location is won, or when it stops: a level lost
// `kMaxLossesInARow` times in a row, or a screen that stays put for `kStuckFrames` frames.
//
//     CampaignPlayer player;
//     while (!player.isDone() && !director->isEnded()) { director->mainLoop(dt); player.frame(); }
class CampaignPlayer {
public:
    static constexpr int kMaxLossesInARow = 3;
    // Frames it waits before it acts on a screen or popup that has just appeared: popups pop
    // in over half a second, and a player takes a moment too.
    static constexpr int kThinkFrames = 40;
    // A screen where nothing it waits for happens for this long stops the campaign.
    static constexpr int kStuckFrames = 60 * 60 * 3;
    // Taps on one map screen before it gives a level up as out of reach.
    static constexpr int kMaxWalks = 40;
    // Taps in a row that bring the hero no nearer to the level before it gives the level up.
    static constexpr int kMaxFruitlessTaps = 3;

    struct Fight {
        std::string levelId;
        bool won = false;
        int coins = 0; // what the fight reported on its popup, and added to the player's coins
        int turns = 0;
        std::string crossed; // a lost fight: the creature that crossed its line
    };
    struct Purchase {
        std::string heroId;
        bool bought = false; // false: an upgrade
        int level = 0;       // the hero's level after it
        int price = 0;
    };
    using Say = std::function<void(const std::string& line)>;
    // True for the fights (counted from 0) it should lose on purpose: it then aims away from
    // every creature.
    using LosePolicy = std::function<bool(int fight)>;

    CampaignPlayer();

    // One look at the running screen after a frame, and at most one touch event.
    void frame();

    // Where the lines of screen changes and fights go; none by default.
    void setSay(Say say) { say_ = std::move(say); }
    void setLosePolicy(LosePolicy policy) { losePolicy_ = std::move(policy); }
    // With false it never opens the hero shop.
    void setShopping(bool shopping) { shopping_ = shopping; }
    // With false it plays on after any number of losses.
    void setStopAfterLosses(bool stop) { stopAfterLosses_ = stop; }

    bool isDone() const { return allWon_ || !stopReason_.empty(); }
    bool allWon() const { return allWon_; }
    // Why it stopped short of winning every level; empty otherwise.
    const std::string& getStopReason() const { return stopReason_; }
    const std::vector<Fight>& getFights() const { return fights_; }
    const std::vector<Purchase>& getPurchases() const { return purchases_; }
    // The screens in the order they were shown ("SplashScene", "WorldPlayScene", "GameMapScene").
    const std::vector<std::string>& getScreens() const { return screens_; }
    int getFrames() const { return frames_; }

    // The levels of the start location in the order the campaign plays them: the tutorial,
    // then the others by id.
    static std::vector<std::string> levelOrder();

private:
    enum class Shop { None, OpenList, PickHero, Pay, CloseDetails, CloseList };

    void noticeScreen(engine::Node* screen, const std::string& name, const std::string& detail);
    void onSplash(SplashScene& splash);
    void onFight(WorldPlayScene& fight);
    void onMap(GameMapScene& map);
    // The hero shop's next step; false when there is nothing to do in it.
    bool shop(GameMapScene& map);
    // The cheapest upgrade or hero the coins pay for, the current hero's upgrade first; false
    // when there is none. Sets `shopHero_`, `shopBuys_` and `shopPrice_`.
    bool planPurchase();
    // The owned hero's level; -1 for a hero not owned.
    static float heroLevel(const std::string& heroId);
    void watchCrossings(WorldPlayScene& fight);
    void recordFight(WorldPlayScene& fight, bool won);
    // The first level of `levelOrder` not yet won; empty when all are.
    std::string nextLevel() const;
    void stop(const std::string& reason);
    // One leg of the walk to the level, as a player plans it: of the cells on the path the map
    // would walk from the hero to the level, the one farthest along that a finger can tap in the
    // window (clear of the top bar and the heroes button) is tapped; the level itself once it is
    // in sight. The map follows the hero, so each leg brings the next stretch into view.
    void walkToward(GameMapScene& map, const std::string& levelId);
    // The hero stands next to a cell of the level, so a fight popup that opens is that level's.
    static bool standsBy(GameMapScene& map, const std::string& levelId);
    // The path the map's search finds from the hero's cell to the level's cells, the hero's cell
    // first; empty when there is none.
    static std::vector<BasePixel*> pathToward(GameMapScene& map, const std::string& levelId);
    // The unit a tap at a window point reaches: of the touchable map pictures under it, the one
    // drawn on top; none when no map picture takes it.
    static const BaseUnit* receiverAt(const GameMapScene& map, engine::Vec2 at);
    // Where a finger taps to reach `unit` on `cell`: the point nearest the middle of the cell that
    // lies in the window, clear of the top bar and the heroes button, and reaches that unit; none
    // when no such point is.
    static std::optional<engine::Vec2> tapPointFor(const GameMapScene& map, const BaseUnit& unit, BasePixel& cell);

    // Touches: a tap is a down and, a frame later, an up; a drag is a down, moves and an up.
    void tap(const engine::Node* node);
    void tapAt(engine::Vec2 at);
    static void play(const engine::Gesture& gesture);

    Say say_;
    LosePolicy losePolicy_;
    bool shopping_ = true;
    bool stopAfterLosses_ = true;

    std::vector<std::string> levels_;
    std::vector<Fight> fights_;
    std::vector<Purchase> purchases_;
    std::vector<std::string> screens_;
    std::string stopReason_;
    bool allWon_ = false;
    int frames_ = 0;

    // The screen shown, kept until the next one is seen.
    engine::RefPtr<engine::Node> screen_;
    int onScreen_ = 0;    // frames since the screen appeared
    int idle_ = 0;        // frames with no touch sent and no new screen
    int popupFrames_ = 0; // frames a popup it waits to tap has been shown
    int aimWait_ = 0;
    bool fightRecorded_ = false;
    int fightTurns_ = 0;
    int lossesInARow_ = 0;
    std::string lostLevel_;
    std::optional<int> lastLives_;
    std::string crossedName_; // the creature that crossed its line last in this fight
    engine::Vec3 heroAt_;
    engine::Vec2 heroShownAt_; // where the hero's picture stood on the map at the last look
    int standing_ = 0; // frames the hero has stood on the same spot
    int walks_ = 0;    // taps on this map screen
    bool expectsFight_ = false; // the last tap on the map was the next level's marker
    // The steps left to the level at the last tap, and the taps in a row that left no fewer.
    std::size_t stepsLeft_ = 0;
    int fruitlessTaps_ = 0;

    Shop shop_ = Shop::None;
    std::string shopHero_;
    bool shopBuys_ = false;
    int shopPrice_ = 0;
    int shopLevel_ = 0;
    float shopLevelBefore_ = 0.0f;
    int shopCoins_ = 0; // the coins before the payment
    int shopWait_ = 0;
    // Offers that were refused at these coins: not tried again until the coins change.
    int refusedAtCoins_ = -1;
};
