#pragma once

#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class BasePixel;
class BaseUnit;
class CampaignHand;
class GameMapScene;

// The campaign's walker of the world map: walks the hero to a level in legs as a player does
// (each leg a tap on the cell farthest along the way that shows in the window, clear of the top
// bar and the heroes button; the level's flag once it is in sight), waits for the hero to stand
// still between legs, and answers the fight popup a walk ends at: FIGHT for the level it walked
// to, cancel for another. It tells a line per leg, and stops the campaign when the level is out
// of reach.
class MapWalkPlayer {
public:
    // Taps on one map screen before it gives a level up as out of reach.
    static constexpr int kMaxWalks = 40;
    // Taps in a row that bring the hero no nearer to the level before it gives the level up.
    static constexpr int kMaxFruitlessTaps = 3;

    // Not owned; outlives this.
    explicit MapWalkPlayer(CampaignHand& hand) : hand_(&hand) {}

    // A map screen has just appeared.
    void onNewScreen();
    // While the map offers a fight, the answer to it once the player has thought: FIGHT when the
    // walk was to `levelId` or ends beside it, cancel otherwise. False when no fight is offered.
    bool answerFightPopup(GameMapScene& map, const std::string& levelId);
    // The next leg toward `levelId` once the hero has stood still a moment.
    void walkOn(GameMapScene& map, const std::string& levelId);

private:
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
    static std::optional<engine::Vec2> tapPointFor(const GameMapScene& map, const BaseUnit& unit,
                                                   BasePixel& cell);

    CampaignHand* hand_;  // not owned
    int popupFrames_ = 0; // frames the fight popup has been shown
    engine::Vec3 heroAt_;
    engine::Vec2 heroShownAt_;  // where the hero's picture stood on the map at the last look
    int standing_ = 0;          // frames the hero has stood on the same spot
    int walks_ = 0;             // taps on this map screen
    bool expectsFight_ = false; // the last tap on the map was the next level's marker
    // The steps left to the level at the last tap, and the taps in a row that left no fewer.
    std::size_t stepsLeft_ = 0;
    int fruitlessTaps_ = 0;
};
