#pragma once

#include "CampaignFightPlayer.h"
#include "CampaignHand.h"
#include "HeroShopPlayer.h"
#include "MapWalkPlayer.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class SplashScene;
class GameMapScene;

// A player of the whole game, for the headless campaign and the tests of long sessions. After
// each frame it looks at the running screen and does what a player's finger would: taps the
// splash, hands a fight to its fight player (drags aimed with `LowestEnemyAim`, then the win or
// lose popup's map button), and on the map first lets its shopper buy and upgrade heroes when
// the coins allow, then its walker walk to the next level in legs and accept its fight popup.
// Every act is a touch queued on the director, which delivers it between frames (one event a
// frame); the screens, presenters, popups and buttons do the rest. It reads the screens, the
// map's cells and the player progress to decide, and never calls a presenter.
//
// It is done when every level of the start location is won, or when it stops: a level lost
// `kMaxLossesInARow` times in a row, a level out of reach, or a screen that stays put for
// `kStuckFrames` frames.
//
//     CampaignPlayer player;
//     while (!player.isDone() && !director->isEnded()) { director->mainLoop(dt); player.frame(); }
class CampaignPlayer {
public:
    static constexpr int kMaxLossesInARow = CampaignFightPlayer::kMaxLossesInARow;
    static constexpr int kThinkFrames = CampaignHand::kThinkFrames;
    // A screen where nothing it waits for happens for this long stops the campaign.
    static constexpr int kStuckFrames = 60 * 60 * 3;

    using Fight = CampaignFightPlayer::Fight;
    using Purchase = HeroShopPlayer::Purchase;
    using Say = CampaignHand::Say;
    using LosePolicy = CampaignFightPlayer::LosePolicy;

    CampaignPlayer();

    // One look at the running screen after a frame, and at most one act.
    void frame();

    // Where the lines of screen changes, walks, purchases and fights go; none by default.
    void setSay(Say say) { hand_.setSay(std::move(say)); }
    void setLosePolicy(LosePolicy policy) { fight_.setLosePolicy(std::move(policy)); }
    // With false it never opens the hero shop.
    void setShopping(bool shopping) { shopping_ = shopping; }
    // With false it plays on after any number of losses.
    void setStopAfterLosses(bool stop) { fight_.setStopAfterLosses(stop); }

    bool isDone() const { return allWon_ || hand_.isStopped(); }
    bool allWon() const { return allWon_; }
    // Why it stopped short of winning every level; empty otherwise.
    const std::string& getStopReason() const { return hand_.getStopReason(); }
    const std::vector<Fight>& getFights() const { return fight_.getFights(); }
    const std::vector<Purchase>& getPurchases() const { return shop_.getPurchases(); }
    // The screens in the order they were shown ("SplashScene", "WorldPlayScene", "GameMapScene").
    const std::vector<std::string>& getScreens() const { return screens_; }
    int getFrames() const { return frames_; }

    // The levels of the start location in the order the campaign plays them: the tutorial,
    // then the others by id.
    static std::vector<std::string> levelOrder();

private:
    // True when `screen` is another screen than the one seen last: the players start afresh.
    bool noticeScreen(engine::Node* screen, const std::string& name, const std::string& detail);
    void onSplash(SplashScene& splash);
    void onMap(GameMapScene& map);
    // The first level of `levelOrder` not yet won; empty when all are.
    std::string nextLevel() const;

    CampaignHand hand_;
    CampaignFightPlayer fight_{hand_};
    MapWalkPlayer walk_{hand_};
    HeroShopPlayer shop_{hand_};
    bool shopping_ = true;

    std::vector<std::string> levels_;
    std::vector<std::string> screens_;
    bool allWon_ = false;
    int frames_ = 0;

    // The screen shown, kept until the next one is seen.
    engine::RefPtr<engine::Node> screen_;
    int onScreen_ = 0; // frames since the screen appeared
    int idle_ = 0;     // frames with no touch sent and no new screen
};
