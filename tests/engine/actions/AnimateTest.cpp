/*
 * Plays strips of coloured-sheet frames on one sprite and checks which frame shows, when, and
 * which notifications are sent. Most tests drive the action by hand: startWithTarget first, then
 * update with a time from 0 to 1 that covers the whole run, loops included. Other tests let the
 * frame loop step the action or count live objects. The result is read back from the sprite's
 * texture rectangle, whose x position encodes the frame index, and from a list that a listener
 * fills with the user information of displayed frames.
 */
#include "engine/actions/Animate.h"
#include "engine/events/EventListener.h"
#include "engine/files/Texture2D.h"
#include "engine/scene/Animation.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A strip of `count` 10 × 10 frames cut from one texture; frame i is at x = 10·i.
class AnimateTest : public testkit::DirectorTest {
protected:
    // The sheet is 200 pixels wide at 4 bytes a pixel, room for 20 cells of 10. The sprite starts
    // on the last cell, x = 190, so a strip must stay at 19 frames or fewer for its frames to be
    // told apart from that starting picture.
    void SetUp() override {
        scene = runScene();
        Image image;
        ASSERT_TRUE(image.initWithRawData(std::vector<std::uint8_t>(200 * 10 * 4, 255), 200, 10));
        sheet.reset(Texture2D::createWithImage(image));
        sprite = Sprite::createWithTexture(sheet.get(), Rect(190, 0, 10, 10)); // not a frame of the strip
        scene->addChild(sprite);

        auto* listener = EventListenerFrameDisplayed::create();
        // The handler looks up "step", so user information set on a frame in these tests has to
        // carry that key.
        listener->onFrameDisplayed = [this](Node* target, const ValueMap& info, Event*) {
            heard.emplace_back(target, info.at("step"));
        };
        director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    }

    Animation* strip(int count, float delay = 1.0f / 30.0f, unsigned loops = 1) {
        Animation* animation = Animation::create();
        for (int i = 0; i < count; ++i)
            animation->addSpriteFrameWithTexture(sheet.get(), Rect(10.0f * static_cast<float>(i), 0, 10, 10));
        animation->setDelayPerUnit(delay);
        animation->setLoops(loops);
        return animation;
    }

    // The index of the strip frame the sprite shows, or -1.
    int shownFrame() const {
        // Undoes the placing done in strip(): x = 70 gives 7, while the starting cell at 190 gives
        // -1.
        const Rect& r = sprite->getTextureRect();
        return r.origin.x < 190.0f ? static_cast<int>(r.origin.x / 10.0f) : -1;
    }

    Scene* scene = nullptr;
    // The test holds its own reference to the texture; the sprite is a plain pointer, kept alive
    // as a child of the scene.
    RefPtr<Texture2D> sheet;
    Sprite* sprite = nullptr;
    std::vector<std::pair<Node*, std::string>> heard;
};

TEST_F(AnimateTest, RefusesWhatItCannotPlay) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
}

TEST_F(AnimateTest, DurationIsFramesTimesDelayTimesLoops) {
    Animation* animation = strip(10, 1.0f / 30.0f, 2);
    // The animation's own duration leaves loops out: 10 frames of 1/30 s. The action multiplies it
    // by the 2 loops.
    EXPECT_FLOAT_EQ(animation->getDuration(), 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), 20.0f / 30.0f);
}

TEST_F(AnimateTest, ShowsEachFrameWhenItsTimeComes) {
    Animate* animate = Animate::create(strip(10));
    animate->startWithTarget(sprite);
    EXPECT_EQ(shownFrame(), -1); // starting shows nothing yet
    // With ten equal frames, frame i starts at i/10, and that instant already belongs to it: 0.1
    // shows 1. At 1.0 the index stays on 9 instead of running past the end.
    const std::vector<std::pair<float, int>> cases{{0.0f, 0},  {0.05f, 0},  {0.1f, 1},
                                                   {0.55f, 5}, {0.999f, 9}, {1.0f, 9}};
    for (auto [t, frame] : cases) {
        animate->update(t);
        EXPECT_EQ(shownFrame(), frame) << "t = " << t;
        EXPECT_EQ(animate->getCurrentFrameIndex(), frame) << "t = " << t;
    }
}

TEST_F(AnimateTest, DelayUnitsShapeTheTimeline) {
    Animation* animation = strip(3);
    animation->getFrames()[1]->setDelayUnits(2.0f); // units 1, 2, 1: frames start at 0, 0.25, 0.75
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(sprite);
    for (auto [t, frame] : std::vector<std::pair<float, int>>{{0.2f, 0}, {0.25f, 1}, {0.7f, 1}, {0.75f, 2}}) {
        animate->update(t);
        EXPECT_EQ(shownFrame(), frame) << "t = " << t;
    }
}

TEST_F(AnimateTest, LoopsStartAgainFromTheFirstFrame) {
    Animate* animate = Animate::create(strip(10, 1.0f / 30.0f, 2));
    animate->startWithTarget(sprite);
    // Two loops share the 0 to 1 range, so 0.45 is 0.9 of the first loop, frame 9.
    animate->update(0.45f);
    EXPECT_EQ(shownFrame(), 9);
    animate->update(0.55f); // 0.1 into the second loop
    EXPECT_EQ(shownFrame(), 1);
    animate->update(1.0f);
    EXPECT_EQ(shownFrame(), 9);
}

TEST_F(AnimateTest, FramesWithUserInformationNotifyEvenWhenSkippedOver) {
    Animation* animation = strip(4);
    animation->getFrames()[1]->setUserInfo({{"step", "one"}});
    animation->getFrames()[3]->setUserInfo({{"step", "three"}});
    Animate* animate = Animate::create(animation);
    animate->startWithTarget(sprite);
    animate->update(0.0f);
    EXPECT_TRUE(heard.empty()); // frame 0 has no information
    // The frames start at 0, 0.25, 0.5 and 0.75, so 0.8 passes three of them; the notices must
    // come in frame order.
    animate->update(0.8f);      // frames 1, 2 and 3 in one step
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(static_cast<Node*>(sprite), std::string("one")));
    EXPECT_EQ(heard[1].second, "three");
    animate->update(1.0f); // nothing new to show
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimateTest, RunsOnTheActionRunnerAndRestoresTheOriginalFrame) {
    Animation* animation = strip(3, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        // The run lasts 0.3 s, so these steps land at 0, 1/3 and 2/3. It takes a fourth step to
        // reach 1, end the action and put back the starting cell.
        stepFrames(1, 0.1f);
        shown.push_back(shownFrame());
    }
    // The first step counts as time 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    stepFrames(1, 0.1f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shownFrame(), -1);
}

TEST_F(AnimateTest, RestartingPlaysFromTheFirstFrameAgain) {
    Animate* animate = Animate::create(strip(5));
    animate->startWithTarget(sprite);
    animate->update(1.0f);
    // The finished run left the cursor past the last frame; unless starting resets it, the update
    // at 0 would have nothing to show.
    animate->startWithTarget(sprite); // as a repeating wrapper does
    EXPECT_EQ(animate->getNextFrame(), 0u);
    animate->update(0.0f);
    EXPECT_EQ(shownFrame(), 0);
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwards) {
    Animation* animation = strip(4);
    animation->getFrames()[0]->setUserInfo({{"step", "first"}});
    Animate* backwards = Animate::create(animation)->reverse();
    ASSERT_NE(backwards, nullptr);
    backwards->startWithTarget(sprite);
    backwards->update(0.0f);
    EXPECT_EQ(shownFrame(), 3);
    // The user information travels with its frame, so the notice for frame 0 comes last in the
    // reversed run.
    backwards->update(1.0f);
    EXPECT_EQ(shownFrame(), 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, "first");
}

TEST_F(AnimateTest, TargetThatIsNoSpriteIsLeftAlone) {
    Node* node = Node::create();
    scene->addChild(node);
    Animate* animate = Animate::create(strip(2));
    animate->startWithTarget(node);
    animate->update(1.0f);
    EXPECT_TRUE(heard.empty());
}

// What a frame-jumping action built on Animate relies on: showing any frame at once and
// moving the cursor, after which the normal update carries on from there.
class JumpingAnimate : public Animate {
public:
    static JumpingAnimate* create(Animation* animation) {
        auto* action = new JumpingAnimate();
        action->initWithAnimation(animation);
        action->autorelease();
        return action;
    }
    void jumpTo(std::size_t index) {
        showFrame(index);
        // The cursor is set to the shown frame itself, not to the one after it.
        nextFrame_ = index;
    }
};

TEST_F(AnimateTest, SubclassCanShowAnyFrameAtOnce) {
    Animation* animation = strip(10);
    animation->getFrames()[7]->setUserInfo({{"step", "seven"}});
    JumpingAnimate* animate = JumpingAnimate::create(animation);
    animate->startWithTarget(sprite);
    animate->jumpTo(7);
    EXPECT_EQ(shownFrame(), 7);
    ASSERT_EQ(heard.size(), 1u);
    // 0.85 falls in frame 8, which starts at 0.8.
    animate->update(0.85f);
    EXPECT_EQ(shownFrame(), 8);
}

TEST_F(AnimateTest, AnimationsAndFramesBalanceTheirReferences) {
    const long before = Ref::liveObjects();
    {
        Animation* animation = strip(6);
        RefPtr<Animate> kept(Animate::create(animation->clone()));
        stepFrames(1);
        // The action is still held by `kept` here; leaving the block drops that reference before
        // the final count.
        EXPECT_GT(Ref::liveObjects(), before);
    }
    stepFrames(1);
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(AnimateTest, MissingFrameFilesAddNothing) {
    Animation* animation = Animation::create();
    EXPECT_FALSE(animation->addSpriteFrameWithFile("absent.png"));
    // A null frame is dropped, so the list never gains an entry without a picture.
    animation->addSpriteFrame(nullptr);
    EXPECT_TRUE(animation->getFrames().empty());
    EXPECT_EQ(AnimationFrame::create(nullptr, 1.0f), nullptr);
}

} // namespace
