#include "platform/desktop/DesktopPlatformBridge.h"
#include "platform/AdvWrapper.h"
#include "platform/AnalyticWrapper.h"
#include "platform/PlatformBridge.h"

#include "RecorderTest.h"
#include "engine/files/FileUtils.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

class DesktopPlatformBridgeTest : public RecorderTest {
protected:
    DesktopPlatformBridgeTest() : RecorderTest("saves/") {}

    std::vector<std::string> lines() const {
        std::istringstream in(folder.read("saves/analytics.jsonl"));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
};

TEST_F(DesktopPlatformBridgeTest, EveryEventIsOneJsonLineInTheWritableFolder) {
    AnalyticWrapper::logViewItemChecked("map_scene_hero_buy");
    AnalyticWrapper::logHeroEarn("hero1", "coins", "25");
    AnalyticWrapper::logScreen("screen \"map\"");
    AnalyticWrapper::logEventValue("c", "a", "l", "v");

    EXPECT_EQ(
        lines(),
        (std::vector<std::string>{
            R"({"method":"sendEvent","args":["ui","view_item_checked","map_scene_hero_buy"]})",
            R"({"method":"sendCustomEvent","args":["hero","earn"],"params":{"count":"25","hero":"hero1","resource":"coins"}})",
            R"({"method":"sendView","args":["screen \"map\""]})",
            R"({"method":"sendEventValue","args":["c","a","l","v"]})",
        }));
    for (const auto& line : lines()) {
        rapidjson::Document document;
        EXPECT_FALSE(document.Parse(line.c_str()).HasParseError()) << line;
    }
}

TEST_F(DesktopPlatformBridgeTest, AWritableFolderThatCannotBeMadeLosesOnlyTheFileRecord) {
    folder.write("blocked", "a file where the folder should be");
    engine::FileUtils::getInstance().setWritablePath(folder.path() + "blocked/sub/");
    AnalyticWrapper::logViewMapChecked();
    EXPECT_EQ(bridge->events().size(), 1u);
}

TEST_F(DesktopPlatformBridgeTest, AdvertisementsAndAlertsAreCountedNotWritten) {
    AdvWrapper::showInterstitial();
    AdvWrapper::showRewarded();
    AdvWrapper::showBanner(true);
    EXPECT_EQ(bridge->interstitialCount(), 1);
    EXPECT_TRUE(bridge->events().empty());
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder.path() + "saves/analytics.jsonl"));
}

TEST_F(DesktopPlatformBridgeTest, AMemoryOnlyRecorderWritesNothing) {
    PlatformBridge::install(
        std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly));
    AnalyticWrapper::logViewMapChecked();
    EXPECT_EQ(static_cast<DesktopPlatformBridge*>(PlatformBridge::get())->events().size(), 1u);
    EXPECT_FALSE(engine::FileUtils::getInstance().isDirectoryExist(folder.path() + "saves"));
}

TEST(AdvWrapperTest, WithoutABridgeAnInterstitialDoesNothing) {
    PlatformBridge::install(nullptr);
    AdvWrapper::showInterstitial();
    SUCCEED();
}

} // namespace
