/*
 * Plays the start location's levels in order with a simple aiming policy and reports each level
 * that was played but not won. The player's progress in the resource pool is the state that links
 * the fights: what one fight earns is spent on heroes before the next, so a level's result depends
 * on all the fights before it. The scratch folder takes the progress that the game saves.
 */
#include "sim/CampaignCheck.h"

#include "content/ContentCheck.h"
#include "content/ScratchFolder.h"

#include "fight/headless/FightDriver.h"
#include "fight/headless/LowestEnemyAim.h"
#include "resources/ContentName.h"
#include "resources/GameConfResource.h"
#include "resources/HeroProgressObject.h"
#include "resources/LocationsResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"

#include "engine/base/Random.h"

namespace CampaignCheck {

namespace {

// 36000 frames at most for one fight, so a fight that never ends cannot hang the check.
constexpr int kFrameLimit = 60 * 60 * 10;

ResourcesPool& pool() {
    return ResourcesPool::getInstance();
}

PlayerProgressResource& progress() {
    return pool().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
}

// Buys what the coins buy and upgrades every owned hero as far as they go, heroes in uid order.
void spend(const std::vector<std::string>& heroes) {
    // Each pass gives every hero at most one step, a purchase or one upgrade, so coins are spread
    // over the heroes instead of all going to the first. The call stands left of `|| bought`
    // because the other way round the first success would skip the remaining heroes of the pass.
    // The loop ends after a pass in which nothing was bought.
    PlayerProgressResource& player = progress();
    bool bought = true;
    while (bought) {
        bought = false;
        for (const std::string& hero : heroes)
            bought = (player.isHeroGained(hero) ? player.upgradeHero(hero) : player.buyHero(hero)) || bought;
    }
}

std::string ownedHeroes(const std::vector<std::string>& heroes) {
    std::string out;
    for (const std::string& hero : heroes)
        if (HeroProgressObject* owned = progress().getHeroProgress(hero))
            out += (out.empty() ? "" : ", ") + hero + " at level " + std::to_string(static_cast<int>(owned->level));
    return out.empty() ? "none" : out;
}

} // namespace

void check(const std::string& contentFolder, std::vector<Finding>& out) {
    ScratchFolder scratch;
    if (scratch.path().empty())
        return;
    ContentScope scope(contentFolder, scratch.path());
    // A fixed seed, set before the first fight, so that the same content gives the same findings
    // on each run.
    engine::Random::seed(kSeed);
    const std::string start = pool().getResource<GameConfResource>(ResourcesPool::kGameConf, "").startLocation;
    auto& locations = pool().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    auto location = locations.find(start);
    if (location == locations.end())
        return;
    std::vector<std::string> heroes;
    for (const auto& [uid, hero] : pool().getResource<TemplatesResource>(ResourcesPool::kTemplates, "").getHeroTemplates())
        heroes.push_back(uid);
    // Spends the starting coins, since only gained heroes fight below. With no hero gained no
    // level is played, and nothing is reported.
    spend(heroes);

    const std::map<std::string, std::string> levels = location->second.levels;
    for (const std::string& levelId : ContentCheck::levelOrder(levels)) {
        bool won = false;
        bool played = false;
        bool playable = true;
        // One attempt is a round of all gained heroes, so two heroes mean up to two fights per
        // attempt. A hero bought during a round still fights in it if its uid comes later.
        for (int attempt = 0; attempt < kAttempts && !won && playable; ++attempt) {
            for (const std::string& hero : heroes) {
                if (won || !playable || !progress().isHeroGained(hero))
                    continue;
                progress().setCurrentHero(hero);
                FightDriver driver;
                driver.start(start, levelId);
                // A level that cannot be played at all is the file checks' to report.
                const FightDriver::Result r = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
                // A level that was not played ends its rounds at once, as another hero would not
                // help.
                playable = r.outcome != FightDriver::Outcome::NotPlayed;
                played = played || playable;
                won = r.outcome == FightDriver::Outcome::Won;
                // Runs after a lost fight too, so whatever a loss earned can strengthen the next
                // try.
                spend(heroes);
            }
        }
        // An unwon level does not stop the campaign; the next one is played with the heroes as
        // they are now, the same state the message lists.
        if (played && !won)
            out.push_back({contentPath(levels.at(levelId), "GameObjects/BaseLevels.json"), "",
                           "the lowest-enemy policy wins it in none of " + std::to_string(kAttempts) +
                               " attempts with the heroes a player can have by then (" + ownedHeroes(heroes) + ")"});
    }
}

} // namespace CampaignCheck
