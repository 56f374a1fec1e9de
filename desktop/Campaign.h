#pragma once

#include "CampaignPlayer.h"
#include "CommandLine.h"
#include "base/ExitStatus.h"

#include <iosfwd>
#include <string>

// `--headless --campaign`: the whole game played with no window. The game starts as it does
// on a device (the launch, the splash) under the headless renderer, and `CampaignPlayer` plays
// it through the real screens with touches: the tutorial, then the map, each next level, the
// hero shop, until every level is won or a level is lost three times in a row. It prints one
// line per screen change, per leg of a walk on the map and per fight, then a summary.
//
// It plays in the game's own portrait window unless `--size` asks for another (a landscape
// 1280x720 keeps the same display profile and shows more of the map to the sides).
//
// The progress and the analytics record go to `--data DIR`, else to a fresh throwaway folder
// under the temporary folder (TMPDIR, else /tmp), named in the output; a campaign stopped
// midway (killed, even) goes on where it stood when run again on the same folder.
//
//     Campaign campaign(commandLine, std::cout, std::cerr);
//     return campaign.run();
class Campaign {
public:
    static constexpr int kExitOk = ExitStatus::kOk;
    // Stopped short of winning every level, or could not start.
    static constexpr int kExitFailure = ExitStatus::kFailure;
    // The data folder is held by another game (or a bad argument, as for the runner).
    static constexpr int kExitRefused = ExitStatus::kBadInput;
    // The frame limit without --frames: ten hours of game time.
    static constexpr int kDefaultFrames = 60 * 60 * 60 * 10;

    Campaign(CommandLine commandLine, std::ostream& out, std::ostream& err);

    void setContentFolder(std::string folder) { contentFolder_ = std::move(folder); }
    // Plays and prints; the exit status.
    int run();

    // The progress folder of the last run, ending with '/'.
    const std::string& getDataFolder() const { return dataFolder_; }
    // What the last run played: its fights, purchases and screens, in order.
    const std::vector<CampaignPlayer::Fight>& getFights() const { return fights_; }
    const std::vector<CampaignPlayer::Purchase>& getPurchases() const { return purchases_; }
    const std::vector<std::string>& getScreens() const { return screens_; }

private:
    bool makeDataFolder();
    // `notKept`: why the last save did not reach the disk, empty when it did; `stopped`: why
    // the run stopped before the player was done, empty when it did not.
    void summary(const CampaignPlayer& player, int frames, const std::string& notKept, const std::string& stopped);

    CommandLine commandLine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string contentFolder_;
    std::string dataFolder_;
    std::vector<CampaignPlayer::Fight> fights_;
    std::vector<CampaignPlayer::Purchase> purchases_;
    std::vector<std::string> screens_;
};
