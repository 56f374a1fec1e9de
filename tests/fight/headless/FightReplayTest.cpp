/*
 * Checks that a fight replay survives being written to JSON and parsed back, that damaged text is
 * refused with a message naming the bad part, and that recorded touches are fed to a touch queue
 * when their frame is due. The file tests share one sample replay: the first compares it with its
 * parsed copy, the second damages its text one piece at a time. The queue test stands apart and
 * uses its own list of touches.
 */
#include "fight/headless/FightReplay.h"

#include "engine/scene/TouchQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Phase = WorldBasePresenter::TouchPhase;
using Outcome = FightDriver::Outcome;

FightReplay sample(Outcome outcome) {
    FightReplay replay;
    replay.location = "arena";
    replay.level = "arena.win";
    replay.hero = "hero1";
    replay.heroLevel = 2;
    // Larger than a signed 32-bit integer can hold, so reading the seed as one would change it.
    replay.seed = 4000000000u;
    replay.contentVersion = "0123456789abcdef";
    replay.screen.uiScale = 0.5f;
    replay.screen.designedSize = 720;
    // The touches get frames 3, 4, 5 and 6 in the order of the phases. The damaged cases below
    // search for these rows as text, so changing the start or the order breaks their patterns.
    int frame = 3;
    for (Phase phase : {Phase::Began, Phase::Moved, Phase::Ended, Phase::Cancelled})
        replay.touches.push_back({frame++, phase, 7, 100.5f, 200.25f});
    // The end frame, 90, must not come before the last touch at 6. The hash uses the full 64 bits,
    // more than a double can keep exactly.
    replay.end = FightReplay::End{outcome, 4, 2, 90, 0xef621294bc517f40ull};
    return replay;
}

TEST(FightReplayTest, EveryPhaseAndOutcomeSurvivesTheFile) {
    for (Outcome outcome : {Outcome::Won, Outcome::Lost, Outcome::Unfinished, Outcome::NotPlayed}) {
        const FightReplay written = sample(outcome);
        std::string error;
        const std::optional<FightReplay> read = FightReplay::parse(written.toJson(), "fight.json", error);
        ASSERT_TRUE(read) << error;
        // Comparing the texts covers the fields that are not checked one by one below.
        EXPECT_EQ(read->toJson(), written.toJson());
        ASSERT_EQ(read->touches.size(), 4u);
        EXPECT_EQ(read->touches[3].phase, Phase::Cancelled);
        // Exact comparison works because 100.5 has an exact binary form.
        EXPECT_EQ(read->touches[1].x, 100.5f);
        EXPECT_EQ(read->seed, 4000000000u);
        ASSERT_TRUE(read->end);
        EXPECT_EQ(read->end->outcome, outcome) << FightReplay::outcomeName(outcome);
        EXPECT_EQ(read->end->hash, 0xef621294bc517f40ull);
    }
}

TEST(FightReplayTest, AReplayWithABadPartIsRefusedSayingWhichPart) {
    const std::string good = sample(Outcome::Won).toJson();
    // Replaces the first match only. A pattern that is not found fails the test here, so a change
    // in the written format cannot quietly leave a case undamaged.
    const auto changed = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Each text has one change. Moving the third touch from frame 5 to 1 makes the frames 3, 4, 1,
    // 6, so touch 2, counted from 0, is out of order; an end at frame 5 leaves the touch at 6
    // behind it.
    const struct {
        const char* name;
        std::string text;
        std::string said;
    } cases[] = {
        {"unknown phase", changed("\"moved\"", "\"hovered\""), "fight.json: touch 1 has no phase hovered"},
        {"touches out of order", changed("[5, \"ended\"", "[1, \"ended\""),
         "fight.json: touch 2 comes before the touch ahead of it"},
        {"short touch row", changed("[6, \"cancelled\", 7, ", "[6, \"cancelled\", "),
         "fight.json: touch 3 is not [frame, phase, id, x, y]"},
        {"unknown outcome", changed("\"won\"", "\"drawn\""), "fight.json: \"end\" has no outcome drawn"},
        {"touch after the end", changed("\"frames\": 90", "\"frames\": 5"),
         "fight.json: a touch after the end"},
        {"bad hash", changed("ef621294bc517f40", "ef62"), "fight.json: \"end\" has no position hash"},
        {"negative seed", changed("4000000000", "-1"), "fight.json: \"seed\" is not a whole number"},
        {"another format", changed("\"replay\": 1", "\"replay\": 2"),
         "fight.json: a replay of another format"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(FightReplay::parse(c.text, "fight.json", error)) << c.name;
        // Only the beginning of the message must match, so the parser may add detail after it.
        EXPECT_EQ(error.rfind(c.said, 0), 0u) << c.name << ": " << error;
    }
}

} // namespace

namespace {

// A replay's touches are queued a frame at a time: those due by an update count together, once.
TEST(ReplayTouchesTest, TheTouchesDueByAnUpdateAreQueuedTogetherOnce) {
    const std::vector<FightReplay::Touch> touches{{0, Phase::Began, 0, 1.0f, 2.0f},
                                                  {0, Phase::Moved, 0, 1.0f, 3.0f},
                                                  {2, Phase::Moved, 0, 1.0f, 4.0f},
                                                  {5, Phase::Ended, 0, 1.0f, 4.0f},
                                                  {5, Phase::Cancelled, 1, 9.0f, 9.0f}};
    ReplayTouches feed(touches);
    engine::TouchQueue queue;
    struct Step {
        int updates;
        // A running total, since the queue is never emptied here. It counts batches and not
        // touches: five touches make three.
        std::size_t framesQueued;
    };
    // Updates 0: the first two; 1: none; 3 (2 passed by): the third; 3 again: none; 9: the rest.
    const Step steps[] = {{0, 1}, {1, 1}, {3, 2}, {3, 2}, {9, 3}};
    // All steps share one feed and one queue, so their order matters: the repeated 3 shows that
    // touches already queued are not queued again.
    for (const Step& step : steps) {
        feed.queueDue(step.updates, queue);
        EXPECT_EQ(queue.getFrameCount(), step.framesQueued) << "after update " << step.updates;
    }
}

} // namespace
