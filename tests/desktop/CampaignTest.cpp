// The whole game played headless over the shipped content, as `bounce-arena --headless
// --campaign` plays it: through the splash, the tutorial, the map, every level and the hero
// shop, with touches only.
#include "Campaign.h"

#include "app/GameSession.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/files/FileUtils.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The progress file a campaign left, read by a fresh resource as the next start reads it.
class SavedProgress {
public:
    explicit SavedProgress(const std::string& folder)
        : session_(GameSession::onContent(std::string(BOUNCE_CONTENT_DIR) + "/", folder)) {}
    PlayerProgressResource& progress() {
        return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    }

private:
    GameSession session_;
};

// The screens the analytics record holds, in order, with a screen reported twice in a row (the
// map again after a popup closed) counted once.
std::vector<std::string> recordedScreens(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> screens;
    for (std::string line; std::getline(in, line);) {
        rapidjson::Document event;
        event.Parse(line.c_str());
        if (event.HasParseError() || !event.IsObject() || !event.HasMember("method") ||
            std::string(event["method"].GetString()) != "sendView")
            continue;
        const std::string name = event["args"][0].GetString();
        const bool screen = name == "screen_splash" || name == "screen_tutorial" || name == "screen_fight" ||
                            name == "screen_map";
        if (screen && (screens.empty() || screens.back() != name))
            screens.push_back(name);
    }
    return screens;
}

class CampaignTest : public ::testing::Test {
protected:
    testkit::TempFolder home;
    // No test writes into the home folder of whoever runs it.
    testkit::ScopedEnv dataHome{"XDG_DATA_HOME", home.path() + "xdg"};
    std::ostringstream out, err;
};

// The walk legs the report tells toward a level: "walk: toward ID, a tap on the cell …".
int legsToward(const std::string& report, const std::string& levelId) {
    int legs = 0;
    const std::string line = "\nwalk: toward " + levelId + ", ";
    for (std::size_t at = report.find(line); at != std::string::npos; at = report.find(line, at + 1))
        ++legs;
    return legs;
}

// The game's own window is a phone's, portrait; the map there shows little to the sides, and
// the far levels come into sight only as the hero walks on.
TEST_F(CampaignTest, TheWholeGameIsWonThroughItsScreens) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.campaign = true;
    line.dataFolder = home.path() + "saves/";
    ASSERT_LT(line.size.width, line.size.height);
    Campaign campaign(line, out, err);
    ASSERT_EQ(campaign.run(), Campaign::kExitOk) << out.str() << err.str();
    // From the ninth level's flag the tenth's lies eight cells on, beyond the window's side.
    EXPECT_GE(legsToward(out.str(), "loc1.level10"), 2) << out.str();

    const std::string report = out.str();
    for (const char* part : {"campaign: a new player; 13 levels to win", "screen: SplashScene",
                             "screen: WorldPlayScene loc1.tutorial", "fight 1: loc1.tutorial won",
                             "screen: GameMapScene", "campaign: levels won: 13 of 13", "campaign: every level won"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;

    int earned = 0, spent = 0;
    for (const auto& fight : campaign.getFights())
        earned += fight.coins;
    for (const auto& purchase : campaign.getPurchases())
        spent += purchase.price;
    // The starter hero is taken (it is free) and raised with the coins the fights bring.
    ASSERT_FALSE(campaign.getPurchases().empty());
    EXPECT_EQ(campaign.getPurchases().front().heroId, "hero1");
    EXPECT_TRUE(campaign.getPurchases().front().bought);
    EXPECT_GT(spent, 0);

    {
        SavedProgress saved(line.dataFolder);
        PlayerProgressResource& progress = saved.progress();
        for (const char* level : {"loc1.tutorial", "loc1.level01", "loc1.level02", "loc1.level03", "loc1.level04",
                                  "loc1.level05", "loc1.level06", "loc1.level07", "loc1.level08", "loc1.level09",
                                  "loc1.level10", "loc1.level11", "loc1.level12"})
            EXPECT_EQ(progress.getLevelProgress(level).state, LevelState::Success) << level;
        EXPECT_EQ(static_cast<int>(progress.coins), earned - spent);
        for (const auto& purchase : campaign.getPurchases()) {
            ASSERT_TRUE(progress.isHeroGained(purchase.heroId)) << purchase.heroId;
        }
        const auto& last = campaign.getPurchases().back();
        EXPECT_GE(progress.getHeroProgress(last.heroId)->level, static_cast<float>(last.level));
    }

    // The analytics record holds the screens in the order they were shown.
    std::vector<std::string> shown;
    std::size_t fight = 0;
    for (const auto& screen : campaign.getScreens()) {
        std::string name = screen == "SplashScene"      ? "screen_splash"
                           : screen == "GameMapScene"   ? "screen_map"
                           : campaign.getFights().at(fight++).levelId == "loc1.tutorial" ? "screen_tutorial"
                                                                                         : "screen_fight";
        if (shown.empty() || shown.back() != name)
            shown.push_back(name);
    }
    EXPECT_EQ(recordedScreens(line.dataFolder + "analytics.jsonl"), shown);
    EXPECT_EQ(shown.size(), 1 + 2 * campaign.getFights().size());
}

TEST_F(CampaignTest, TheWholeGameIsWonInALandscapeWindowToo) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.campaign = true;
    line.size = {1280.0f, 720.0f};
    line.sizeGiven = true;
    line.dataFolder = home.path() + "saves/";
    Campaign campaign(line, out, err);
    ASSERT_EQ(campaign.run(), Campaign::kExitOk) << out.str() << err.str();
    EXPECT_NE(out.str().find("campaign: levels won: 13 of 13"), std::string::npos) << out.str();
}

TEST_F(CampaignTest, WithNoDataFolderItPlaysInAThrowawayOneAndSaysWhere) {
    const testkit::ScopedEnv temp{"TMPDIR", home.path()};
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.campaign = true;
    line.frames = 10; // enough to start
    Campaign campaign(line, out, err);
    EXPECT_EQ(campaign.run(), Campaign::kExitFailure);
    EXPECT_EQ(campaign.getDataFolder().rfind(home.path() + "bounce-arena-campaign-", 0), 0u)
        << campaign.getDataFolder();
    EXPECT_NE(out.str().find("progress and analytics go to " + campaign.getDataFolder() + " (a throwaway folder"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("campaign: stopped at the frame limit (10 frames)\n"), std::string::npos) << out.str();
    // The last line names the cause, never an empty one.
    EXPECT_NE(out.str().find("campaign: not finished: stopped at the frame limit (10 frames)\n"), std::string::npos)
        << out.str();
    EXPECT_FALSE(std::filesystem::exists(home.path() + "xdg/bounce-arena/GameObjects/PlayerProgress.json"));
}

} // namespace
