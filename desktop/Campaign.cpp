/*
 * Plays the whole game without a window: it settles the data folder, starts a runner on the
 * headless surface, then alternates one game frame with one step of the player until the player is
 * done, the game ends or the frame limit is reached. Progress lives in the shared resource pool,
 * where the opening lines and the summary both read it. The last save's failure, if there was one,
 * decides the exit status together with the wins.
 */
#include "Campaign.h"

#include "CampaignPlayer.h"
#include "DesktopRunner.h"
#include "openings/Opening.h"
#include "surfaces/HeadlessSurface.h"

#include "options/DataFolder.h"

#include "base/StdHelper.h"
#include "resources/LevelState.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/base/Random.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

namespace {

// The random idle and drop delays come from the engine's generator: the same seed every run
// plays the same campaign.
constexpr std::uint32_t kSeed = 5489u;

PlayerProgressResource& progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
}

// Counts over the given levels alone, so saved entries for other levels can't raise the number
// past the list's size.
int levelsWon(const std::vector<std::string>& levels) {
    int won = 0;
    for (const auto& level : levels)
        won += progress().getLevelProgress(level).state == LevelState::Success ? 1 : 0;
    return won;
}

} // namespace

// contentFolder_ is read from commandLine_ after the move into it, which works because the class
// declares commandLine_ first.
Campaign::Campaign(CommandLine commandLine, std::ostream& out, std::ostream& err)
    : commandLine_(std::move(commandLine)), out_(out), err_(err),
      contentFolder_(commandLine_.contentToPlay()) {}

// A folder named on the command line is used or the run fails; there is no falling back to a
// throwaway one, which would hide where the progress went. An empty name from makeThrowaway means
// failure.
bool Campaign::makeDataFolder() {
    if (!commandLine_.dataFolder.empty()) {
        dataFolder_ = commandLine_.dataFolder;
        std::string why;
        if (DataFolder::make(dataFolder_, why))
            return true;
        err_ << "bounce-arena: cannot make the data folder " << dataFolder_ << ": " << why << "\n";
        return false;
    }
    dataFolder_ = DataFolder::makeThrowaway("bounce-arena-campaign");
    if (!dataFolder_.empty())
        return true;
    err_ << "bounce-arena: cannot make a throwaway folder for the campaign's progress under the "
            "temporary folder (TMPDIR, else /tmp)\n";
    return false;
}

int Campaign::run() {
    // Results of an earlier run go first, so a run that fails early doesn't report them as its
    // own.
    dataFolder_.clear();
    fights_.clear();
    purchases_.clear();
    screens_.clear();
    if (!makeDataFolder())
        return kExitFailure;
    // A loop of links or a closed folder is no saved progress (the game says why when it loads).
    std::error_code unseen;
    // Asked before the runner starts, since the game may write this file itself once it runs.
    const bool resumes = std::filesystem::exists(dataFolder_ + PlayerProgressResource::kPath, unseen);

    // A copy is changed, so commandLine_.dataFolder stays empty when none was given and the output
    // below can still call the folder a throwaway one.
    CommandLine line = commandLine_;
    line.mode = CommandLine::Mode::Headless;
    line.dataFolder = dataFolder_;
    engine::Random::seed(kSeed);
    // The game's own screens, from the splash, with no drawing.
    DesktopRunner runner(line, std::make_unique<Opening>(), std::make_unique<HeadlessSurface>(out_), out_, err_);
    runner.setContentFolder(contentFolder_);
    if (!runner.start())
        return runner.getStartStatus();

    CampaignPlayer player;
    const std::vector<std::string> levels = CampaignPlayer::levelOrder();
    if (levels.empty()) {
        err_ << "bounce-arena: the content has no levels to play\n";
        return kExitFailure;
    }
    out_ << "campaign: progress and analytics go to " << dataFolder_
         << (commandLine_.dataFolder.empty() ? " (a throwaway folder; your own progress is not touched)" : "")
         << "\n";
    // A file that could not be read leaves a new player (and said so when it was read).
    const PlayerProgressResource& saved = progress();
    // The file alone isn't enough: map progress, heroes, a location or coins must have come out of
    // it, or the player is announced as new.
    const bool goesOn = resumes && (!saved.mapProgress.empty() || !saved.heroes.empty() ||
                                    saved.getLocProgress() || saved.coins > 0.0f);
    if (goesOn)
        out_ << "campaign: going on from the saved progress: " << levelsWon(levels) << " of " << levels.size()
             << " levels won, " << StdHelper::saturatedInt(progress().coins) << " coins" << std::endl;
    else
        out_ << "campaign: a new player; " << levels.size() << " levels to win" << std::endl;

    player.setSay([this](const std::string& text) { out_ << text << std::endl; });
    // A frame count of zero or less means the default, 60 * 60 * 60 * 10 = 2,160,000 frames.
    const int limit = commandLine_.frames > 0 ? commandLine_.frames : kDefaultFrames;
    int frames = 0;
    while (frames < limit && !player.isDone()) {
        // No frame run means the game has ended. The player acts only after a frame, so it works
        // on the state that frame left.
        if (runner.runFrames(1) == 0)
            break;
        player.frame();
        ++frames;
    }
    if (!player.isDone())
        out_ << "campaign: stopped " << (frames >= limit ? "at the frame limit" : "when the game ended") << "\n";
    // Read before the runner's exit save: a save that failed leaves nothing to go on from.
    const std::string notKept = progress().getSaveFailure();
    summary(player, frames, notKept);
    fights_ = player.getFights();
    purchases_ = player.getPurchases();
    screens_ = player.getScreens();
    return player.allWon() && notKept.empty() ? kExitOk : kExitFailure;
}

// Wins and coins from the fights are sums over this run, while the levels won and the coins now
// come from the player's progress, so a resumed campaign can show more levels won than fights.
void Campaign::summary(const CampaignPlayer& player, int frames, const std::string& notKept) {
    const std::vector<std::string> levels = CampaignPlayer::levelOrder();
    int wins = 0, earned = 0, spent = 0;
    for (const auto& fight : player.getFights()) {
        wins += fight.won ? 1 : 0;
        earned += fight.coins;
    }
    std::string purchases;
    for (const auto& purchase : player.getPurchases()) {
        spent += purchase.price;
        purchases += (purchases.empty() ? "" : ", ") + purchase.heroId +
                     (purchase.bought ? " bought" : " to level " + std::to_string(purchase.level)) + " for " +
                     std::to_string(purchase.price);
    }
    const std::size_t fights = player.getFights().size();
    char seconds[32];
    // At 60 frames a second, 5400 frames print as 90.00.
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(frames) / 60.0);
    out_ << "campaign: levels won: " << levelsWon(levels) << " of " << levels.size() << "\n"
         << "campaign: fights: " << fights << " (" << wins << " won, " << fights - static_cast<std::size_t>(wins)
         << " lost); coins from the fights: " << earned << "\n"
         << "campaign: hero shop: " << player.getPurchases().size() << " purchase"
         << (player.getPurchases().size() == 1 ? "" : "s") << ", " << spent << " coins"
         << (purchases.empty() ? "" : " (" + purchases + ")") << "\n"
         << "campaign: coins now: " << StdHelper::saturatedInt(progress().coins) << "\n"
         << "campaign: screens shown: " << player.getScreens().size() << "; frames: " << frames << " (" << seconds
         << " s of game time)\n";
    if (!notKept.empty())
        out_ << "campaign: the progress was not kept (" << notKept << "); a next run goes on from the file as it "
             << "stood before\n";
    out_ << "campaign: " << (player.allWon() ? "every level won" : "not finished: " + player.getStopReason())
         << std::endl;
}
