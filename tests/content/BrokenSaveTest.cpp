// Broken saves never make the game unplayable and are never lost: with each of them in the
// writable folder the game starts, the tutorial is played to a win and recorded, and the bytes
// of the broken save still exist afterwards, in place or kept aside.
#include "fight/headless/FightDriver.h"
#include "fight/headless/LowestEnemyAim.h"

#include "ShippedContent.h"

#include "engine/base/Random.h"
#include "resources/PlayerProgressResource.h"
#include "support/LogCapture.h"
#include "support/PlainUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// That is 36000 frames, the bound handed to play. A fight that has not ended by then cannot report
// the win the test expects.
constexpr int kFrameLimit = 60 * 60 * 10;
const std::string kPath = PlayerProgressResource::kPath;

// A progress file the game could have written, with `members` (JSON text) after the coins.
std::string progressWith(const std::string& members) {
    // The fixed part ends in a comma, so `members` must hold at least one member and bring no
    // outer braces of its own.
    return R"({"coins":3.0,"jewels":0.0,"level":0,"exp":0.0,)" + members + "}";
}

// The level is pasted in as raw JSON, so a caller can pass 1e20 as a number or "NaN" with its
// quotes as a text.
std::string ownedHero1(const std::string& level) {
    return progressWith(R"("currentHeroUid":"hero1","heroes":[{"uid":"hero1","level":)" + level +
                        R"(,"exp":0.0,"skills":[]}],"loots":[],"mapProgress":{})");
}

class BrokenSaveTest : public ShippedContent {
protected:
    std::string full() const { return saved.path() + kPath; }
    // Gives an empty string for a missing file and for a FIFO, whose opening would block until a
    // writer came. The type check follows links, so a link to a file reads as that file.
    std::string read(const std::string& path) const {
        std::error_code ignored;
        return fs::is_regular_file(path, ignored) ? engine::FileUtils::getInstance().getStringFromFile(path)
                                                  : std::string();
    }
    // The tutorial of the start location, played from a fresh start of the game.
    FightDriver::Result playTutorial() {
        session.emplace(GameSession::onContent(kContent, saved.path()));
        // Seeded on every call, so the random draws of one case do not depend on the cases before
        // it.
        engine::Random::seed(5489u);
        const std::string location = gameConf().startLocation;
        FightDriver driver;
        driver.start(location, kTutorial);
        FightDriver::Result result = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
        session->reloadDataFiles(); // the end of the run: every resource saves once more
        return result;
    }
};

TEST_F(BrokenSaveTest, WithEveryBrokenSaveTheGameStartsWinsTheTutorialAndKeepsTheBytes) {
    enum class Kept { Aside, InPlace, Fifo, ThroughLink };
    // `make` plants the save where a plain write of `text` is not enough. `plainUser` marks a case
    // that rests on file modes, which do not bind root.
    struct Case {
        const char* name;
        std::string text;
        Kept kept = Kept::Aside;
        std::function<void(const testkit::TempFolder& folder, const std::string& text)> make = {};
        bool plainUser = false;
    } cases[] = {
        {"an unknown current hero",
         progressWith(R"("currentHeroUid":"ghost","heroes":[],"loots":[],"mapProgress":{})")},
        {"hero level -1", ownedHero1("-1")},
        {"hero level 5", ownedHero1("5")},
        {"hero level 50", ownedHero1("50")},
        {"hero level 1e20", ownedHero1("1e20")},
        {"hero level NaN as text", ownedHero1("\"NaN\"")},
        {"attempts at the largest int",
         progressWith(R"("currentHeroUid":"","heroes":[],"loots":[],"mapProgress":{"loc1.tutorial":)"
                      R"({"attempts":2147483647,"prevRes":{},"bestRes":{},"state":"FAILED"}})"),
         Kept::InPlace},
        {"coins as a string", R"({"coins":"500","currentHeroUid":"hero1"})"},
        {"an unknown member", progressWith(R"("currentHeroUid":"","gems":12)")},
        {"mode 000", R"({"coins":77.0})", Kept::Aside,
         [](const testkit::TempFolder& folder, const std::string& text) {
             ::chmod(folder.write(kPath, text).c_str(), 0);
         },
         true},
        {"a FIFO", "", Kept::Fifo,
         [](const testkit::TempFolder& folder, const std::string&) {
             // mkfifo makes no parent folders, and the loop has just removed this one.
             fs::create_directories(folder.path() + "GameObjects");
             // A failed ASSERT leaves the lambda, not the test, so the case still runs on
             // afterwards.
             ASSERT_EQ(::mkfifo((folder.path() + kPath).c_str(), 0644), 0);
         }},
        {"a symbolic link", R"({"coins":5.0})", Kept::ThroughLink,
         [](const testkit::TempFolder& folder, const std::string& text) {
             folder.write(kPath + ".target", text);
             // A relative target is looked up from the folder that holds the link, so it needs no
             // GameObjects/ in front.
             fs::create_symlink("PlayerProgress.json.target", folder.path() + kPath);
         }},
        {"a partial byte-order mark", "\xEF\xBB{\"coins\":9.0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the ".corrupt" file of the previous case, which would otherwise pass for
        // the one of this case.
        fs::remove_all(saved.path() + "GameObjects");
        if (c.make)
            c.make(saved, c.text);
        else
            saved.write(kPath, c.text);
        std::optional<testkit::PlainUser> plain;
        if (c.plainUser) {
            plain.emplace();
            if (!plain->ok()) {
                std::cout << "[ SKIPPED  ] " << c.name << ": file modes do not hold here: " << plain->why() << "\n";
                continue;
            }
        }

        // Capturing begins before the session does, because the save is read and set aside around
        // the game's start.
        testkit::LogCapture log;
        const FightDriver::Result result = playTutorial();
        EXPECT_EQ(result.outcome, FightDriver::Outcome::Won);
        EXPECT_EQ(result.recordedState, LevelState::Success);
        if (c.kept == Kept::Aside || c.kept == Kept::Fifo) {
            EXPECT_TRUE(log.has("progress: kept ")) << "a save kept aside is reported\n" << log.text();
        }
        // Ended before the checks, so the plain user covers the game's run and not the test's own
        // reading.
        plain.reset();

        // The win is in the saved progress.
        PlayerProgressResource back;
        // A second resource, apart from the session's pool, shows what reached the disk and not
        // what the game held in memory.
        back.load("");
        EXPECT_EQ(back.getLevelProgress(kTutorial).state, LevelState::Success);
        switch (c.kept) {
        // The kept file may still have mode 000, so it is made readable before its bytes are
        // compared.
        case Kept::Aside:
            ::chmod((full() + ".corrupt").c_str(), 0644);
            EXPECT_EQ(read(full() + ".corrupt"), c.text);
            break;
        case Kept::InPlace:
            EXPECT_FALSE(fs::exists(full() + ".corrupt"));
            // The save already stood at 2147483647 attempts, so counting the winning one must stop
            // there and not wrap round to a negative number.
            EXPECT_EQ(back.getLevelProgress(kTutorial).attempts, std::numeric_limits<int32_t>::max());
            break;
        case Kept::Fifo:
            // A FIFO has no bytes to compare, so its type shows that the thing itself was moved
            // aside.
            EXPECT_TRUE(fs::is_fifo(full() + ".corrupt"));
            break;
        case Kept::ThroughLink:
            EXPECT_TRUE(fs::is_symlink(full()));
            // The win may add coins to the 5 of the save, hence a lower bound.
            EXPECT_GE(back.coins, 5.0f);
            EXPECT_EQ(read(full() + ".target"), read(full()));
            break;
        }
        // Follows links, so it holds for the linked save too. In the FIFO case it shows that a
        // real file has taken the old place.
        EXPECT_TRUE(fs::is_regular_file(full()));
    }
}

} // namespace
