/*
 * Starts the desktop runner twice in one process, each time on a data folder with its own coin
 * count, and compares the coins the resources pool then hands out. The pool is one shared
 * instance, so progress kept from the first run would show as 3 coins where the second expects 7.
 */
#include "RunnerFixture.h"

#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include <fstream>

using Mode = CommandLine::Mode;

namespace {

class RunnerRestartTest : public RunnerFixture {
protected:
    // A data folder whose saved progress holds that many coins.
    std::string dataFolderWithCoins(const std::string& name, float coins) {
        PlayerProgressResource progress;
        progress.coins = coins;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a runner reads it.
        std::ofstream(folders.write(name + "/GameObjects/PlayerProgress.json", "")) << progress.toJson();
        return folders.path() + name + "/";
    }
    static float coinsInPlay() {
        return ResourcesPool::getInstance()
            .getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "")
            .coins;
    }

    testkit::TempFolder folders;
};

TEST_F(RunnerRestartTest, ASecondRunInTheSameProcessPlaysWithItsOwnDataFolder) {
    for (auto [name, coins] : {std::pair{"first", 3.0f}, std::pair{"second", 7.0f}}) {
        SCOPED_TRACE(name);
        CommandLine line = commandLine(Mode::Headless);
        line.map = true;
        line.frames = 2;
        line.dataFolder = dataFolderWithCoins(name, coins);
        ASSERT_TRUE(makeRunner(line).start()) << err.str();
        runner->runFrames(2);
        EXPECT_FLOAT_EQ(coinsInPlay(), coins);
        EXPECT_TRUE(runner->finish());
    }
}

} // namespace
