#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CampaignHand;
class WorldPlayScene;

// The campaign's player of a fight screen: each turn, once the hero waits for its launch, the
// launch drag from the middle of the window aimed with `LowestEnemyAim` (or, for a fight to
// lose, away from the lowest enemy); at the win or lose popup it notes the fight and taps the
// popup's map button. It tells a line per fight, and stops the campaign when a level is lost
// `kMaxLossesInARow` times in a row.
class CampaignFightPlayer {
public:
    static constexpr int kMaxLossesInARow = 3;

    struct Fight {
        std::string levelId;
        bool won = false;
        int coins = 0; // what the fight reported on its popup, and added to the player's coins
        int turns = 0;
        std::string crossed; // a lost fight: the creature that crossed its line
    };
    // True for the fights (counted from 0) it should lose on purpose: it then aims away from
    // every creature.
    using LosePolicy = std::function<bool(int fight)>;

    // Not owned; outlives this.
    explicit CampaignFightPlayer(CampaignHand& hand) : hand_(&hand) {}

    void setLosePolicy(LosePolicy policy) { losePolicy_ = std::move(policy); }
    // With false it plays on after any number of losses.
    void setStopAfterLosses(bool stop) { stopAfterLosses_ = stop; }

    // A fight screen has just appeared.
    void onNewScreen();
    // One look at the fight after a frame, and at most one act.
    void frame(WorldPlayScene& fight);

    const std::vector<Fight>& getFights() const { return fights_; }

private:
    void watchCrossings(WorldPlayScene& fight);
    void recordFight(WorldPlayScene& fight, bool won);
    void aim(WorldPlayScene& fight);

    CampaignHand* hand_; // not owned
    LosePolicy losePolicy_;
    bool stopAfterLosses_ = true;
    std::vector<Fight> fights_;

    int popupFrames_ = 0; // frames the win or lose popup has been shown
    int aimWait_ = 0;
    bool fightRecorded_ = false;
    int fightTurns_ = 0;
    int lossesInARow_ = 0;
    std::string lostLevel_;
    std::optional<int> lastLives_;
    std::string crossedName_; // the creature that crossed its line last in this fight
};
