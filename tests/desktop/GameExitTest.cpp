// Leaving the game from the world map in a real window: the back key (Escape) and the window's
// close button both end the run cleanly, and the next start finds the progress of this one.
#include "WindowFixture.h"

#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroUnit.h"
#include "toolkit/RunningScreen.h"

#include "resources/LevelState.h"
#include "resources/PlayerProgressResource.h"
#include "engine/scene/Scene.h"

#include <rapidjson/document.h>

#include <fstream>

using Mode = CommandLine::Mode;

namespace {

class GameExitTest : public WindowFixture {
protected:
    // A player who has won the tutorial, started as `scripts/play` starts the game: the splash
    // leads to the map.
    void startOnTheMap() {
        PlayerProgressResource start;
        start.coins = 7;
        start.addAttemptResult("loc1.tutorial", AttemptResultObject("", 0, {}, LevelState::Success));
        std::ofstream(dataHome.write("bounce-arena/GameObjects/PlayerProgress.json", "")) << start.toJson();
        CommandLine line = commandLine(Mode::Window);
        line.noOptions = true;
        ASSERT_TRUE(makeRunner(line).start()) << err.str();
        runner->runFrames(2 * 60 + 5); // the splash leaves on its own after two seconds
        ASSERT_NE(runningScreen<GameMapScene>(), nullptr);
    }

    static void push(const SDL_Event& event) {
        SDL_Event copy = event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }

    // The progress file the run left, whole, as the next start reads it.
    void expectTheProgressKept() {
        const std::string text = dataHome.read("bounce-arena/GameObjects/PlayerProgress.json");
        rapidjson::Document saved;
        saved.Parse(text.c_str());
        ASSERT_FALSE(saved.HasParseError()) << text;
        PlayerProgressResource onDisk;
        onDisk.load("");
        EXPECT_EQ(onDisk.getLevelProgress("loc1.tutorial").state, LevelState::Success);
        EXPECT_FLOAT_EQ(onDisk.coins, 7.0f);
    }
};

TEST_F(GameExitTest, TheBackKeyOnTheMapEndsTheGameWithTheProgressSaved) {
    startOnTheMap();
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event key{};
        key.type = type;
        key.key.keysym.sym = SDLK_ESCAPE;
        push(key);
    }
    EXPECT_LT(runner->runFrames(30), 30);
    EXPECT_TRUE(director().isEnded());
    EXPECT_TRUE(runner->finish());
    expectTheProgressKept();
}

TEST_F(GameExitTest, TheWindowsCloseButtonEndsTheGameWithTheProgressSaved) {
    startOnTheMap();
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    push(close);
    EXPECT_LT(runner->runFrames(30), 30);
    EXPECT_TRUE(director().isEnded());
    EXPECT_TRUE(runner->finish());
    expectTheProgressKept();
}

} // namespace
