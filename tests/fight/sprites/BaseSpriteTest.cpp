/*
 * Checks how a BaseSprite turns an art pack into named parts, and how those parts are shown, posed
 * and animated. The usual path is to write a pack, build a sprite from it, ask it for an action by
 * part name, step that action by hand in fixed time slices and read the result off the part's
 * engine sprite. Only the runSSAnimation test puts the sprite into a running scene and lets the
 * frames drive it. Sprites made through the fixture live until its TearDown, while tests that
 * build their own keep them in a local RefPtr.
 */
#include "fight/bodies/BodyFixture.h"

#include "fight/sprites/BaseSprite.h"
#include "fight/sprites/SSAnimate.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationFrame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <string>

using namespace bodytest;

namespace {

// Gives the tests sprites with managed lifetimes, access to a part's engine sprite, and a clock
// stepped by hand.
class BaseSpriteTest : public BodyTest {
protected:
    // A picture of the pack; the test holds it until its end.
    BaseSprite* picture(const std::vector<Art>& art) {
        auto* sprite = new BaseSprite(nullptr, writePack(art));
        // The handle has to retain the sprite before the release below: the count goes from 1 to 2
        // and back to 1. In the other order it would reach 0 and the handle would take a destroyed
        // sprite.
        held_.emplace_back(sprite);
        sprite->release(); // the handle holds the one reference now
        return sprite;
    }
    // A name the art lacks comes back as null, and callers use the result unchecked, so pass only
    // names that are in the pack.
    static engine::Sprite* partOf(BaseSprite* sprite, const std::string& name) {
        return static_cast<engine::Sprite*>(sprite->getAniamtedSprite(name).sprite);
    }
    // The frame of the part's animation that the part shows, or -1.
    static int shownFrame(BaseSprite* sprite, const std::string& name) {
        // Needs a part with an animation: a still part such as a one-picture "main" has a null
        // animation, which is dereferenced here.
        SSAnimatedSprite part = sprite->getAniamtedSprite(name);
        auto* s = static_cast<engine::Sprite*>(part.sprite);
        const auto& frames = part.animation->getFrames();
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (s->isFrameDisplayed(frames[i]->getSpriteFrame()))
                return static_cast<int>(i);
        return -1;
    }
    static void step(BaseAction* action, float seconds, float dt = kDt) {
        // The half slice absorbs the rounding error that builds up in t. For 0.25 s at 1/120 s, t
        // is about 0.25 after 30 slices and the loop stops, where a plain t < seconds could run a
        // 31st.
        for (float t = 0.0f; t + dt * 0.5f < seconds; t += dt)
            action->step(dt);
    }

    void TearDown() override {
        // Lets the sprites go while the base fixture is still set up. Left to the destructor of
        // held_, they would outlive BodyTest::TearDown.
        held_.clear();
        BodyTest::TearDown();
    }

private:
    std::vector<engine::RefPtr<BaseSprite>> held_;
};

} // namespace

TEST_F(BaseSpriteTest, PartsComeFromThePackAndStartHidden) {
    // The second argument reaches the parts as their anchor point, checked below. The uneven 0.2
    // tells it apart from a centred anchor.
    auto pack = writePack({{"main"}, {"idle", 10}, {"spin", 3}}, {0.5f, 0.2f});
    pack.emplace("", ArtObject({0.5f, 0.5f}, {0.5f, 0.5f}, std::string("nothing.png")));
    pack.emplace("empty", ArtObject({0.5f, 0.5f}, {0.5f, 0.5f}, std::vector<std::string>{}));
    auto* sprite = new BaseSprite(nullptr, pack);
    engine::RefPtr<BaseSprite> hold(sprite);
    sprite->release();

    for (const char* name : {"main", "idle", "spin"}) {
        SSAnimatedSprite part = sprite->getAniamtedSprite(name);
        ASSERT_NE(part.sprite, nullptr) << name;
        EXPECT_FALSE(part.sprite->isVisible()) << name;
        // Each part is nested two deep: the sprite holds a container at its origin, and the
        // container holds the picture.
        EXPECT_EQ(part.sprite->getParent(), part.container) << name;
        EXPECT_EQ(part.container->getParent(), sprite) << name;
        EXPECT_EQ(part.container->getPosition(), engine::Vec2(0.0f, 0.0f)) << name;
        EXPECT_EQ(part.sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.2f)) << name;
    }
    EXPECT_EQ(sprite->getAniamtedSprite("main").animation, nullptr) << "a still picture";
    ASSERT_NE(sprite->getAniamtedSprite("idle").animation, nullptr);
    EXPECT_EQ(sprite->getAniamtedSprite("idle").animation->getFrames().size(), 10u);
    EXPECT_EQ(sprite->getAniamtedSprite("empty").sprite, nullptr) << "an animation without frames";
    EXPECT_EQ(sprite->getAniamtedSprite("").sprite, nullptr);
    // A still part exists but has nothing to play, so asking for its animation gives null rather
    // than a one-frame action.
    EXPECT_EQ(sprite->getSSAnimation("main"), nullptr);
}

// Every part animation runs at 30 frames per second, once through.
TEST_F(BaseSpriteTest, FrameAnimationsRunAtThirtyFramesPerSecond) {
    BaseSprite* sprite = picture({{"idle", 10}});
    engine::Animation* animation = sprite->getAniamtedSprite("idle").animation;
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 1.0f / 30.0f);
    EXPECT_EQ(animation->getLoops(), 1u);

    SSAnimate* animate = sprite->getSSAnimation("idle");
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 10.0f / 30.0f);
    ActionWrapper* once = ActionWrapper::create(animate, false);
    const float dt = 1.0f / 120.0f;
    // Three frames of 1/30 s end at 0.1 s, which is where frame 3 takes over. The extra slice
    // moves the check off that boundary, where rounding could show frame 2 or 3.
    step(once, 0.1f + dt, dt);
    EXPECT_EQ(shownFrame(sprite, "idle"), 3);
    // The total is now about 0.358 s, past the 0.333 s length, so the action is done and the last
    // of the ten frames stays on show.
    step(once, 0.25f, dt);
    EXPECT_TRUE(once->isDone());
    EXPECT_EQ(shownFrame(sprite, "idle"), 9);
}

TEST_F(BaseSpriteTest, SetCurrentProgressShowsTheFrameAtTheFraction) {
    BaseSprite* sprite = picture({{"spin", 10}});
    SSAnimate* animate = sprite->getSSAnimation("spin");
    ASSERT_NE(animate, nullptr);
    // The frame is the fraction times 10, rounded down and kept within 0 to 9: 0.55 gives 5, while
    // 1.0 would give 10 and is held at 9. The 0.1 after 3.5 checks that progress can also jump
    // backwards.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.55f, 5}, {0.999f, 9}, {1.0f, 9},
                                           {3.5f, 9}, {0.1f, 1},  {-0.25f, 0}};
    for (auto [fraction, frame] : cases) {
        animate->setCurrentProgress(fraction);
        EXPECT_EQ(shownFrame(sprite, "spin"), frame) << fraction;
        EXPECT_EQ(animate->getNextFrame(), static_cast<std::size_t>(frame)) << fraction;
    }
}

// Each timed part action shows its starting value at once and reaches its end when stepped for
// its duration.
TEST_F(BaseSpriteTest, TimedPartActionsStartAtOnceAndEndOnTime) {
    BaseSprite* sprite = picture({{"main"}});
    engine::Sprite* main = partOf(sprite, "main");

    ActionWrapper* fadeIn = sprite->fadeIn("main", 0.25f);
    EXPECT_EQ(main->getOpacity(), 0);
    EXPECT_FALSE(main->isVisible()) << "fading does not show a part";
    step(fadeIn, 0.25f);
    EXPECT_TRUE(fadeIn->isDone());
    EXPECT_EQ(main->getOpacity(), 255);

    // Starts from the full opacity the fade-in left. The actions in this test share one part, so
    // their order matters.
    ActionWrapper* fadeOut = sprite->fadeOut("main", 0.5f);
    step(fadeOut, 0.5f);
    EXPECT_EQ(main->getOpacity(), 0);

    ActionWrapper* scale = sprite->scaleFromTo("main", 0.5f, 0.1f, 1.0f, Easings::kBackOut);
    EXPECT_FLOAT_EQ(main->getScale(), 0.1f);
    step(scale, 0.5f);
    EXPECT_NEAR(main->getScale(), 1.0f, 1e-4f);

    // A leftover skew, so that the 0 read after the call shows that skewTo starts from zero and
    // not from the current value.
    main->setSkewX(7.0f);
    ActionWrapper* skew = sprite->skewTo("main", 0.5f, 10.0f, 20.0f, Easings::kLinear);
    EXPECT_FLOAT_EQ(main->getSkewX(), 0.0f);
    step(skew, 0.5f);
    EXPECT_NEAR(main->getSkewX(), 10.0f, 1e-3f);
    EXPECT_NEAR(main->getSkewY(), 20.0f, 1e-3f);

    // With this easing the target of 100 is not where the part ends: the curve is back at 0 when
    // the time is up, so the slide below sets out from the origin.
    ActionWrapper* move = sprite->translateTo("main", 1.0f, 0.0f, 100.0f, Easings::kJumping);
    step(move, 1.0f);
    EXPECT_NEAR(main->getPositionY(), 0.0f, 1e-3f) << "the hops end where they began";
    ActionWrapper* slide = sprite->translateTo("main", 0.5f, 30.0f, 40.0f, Easings::kLinear);
    step(slide, 0.5f);
    EXPECT_NEAR(main->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(main->getPositionY(), 40.0f, 1e-3f);
}

// Asked for a part the art does not have, a timed action waits for its duration and does
// nothing else.
TEST_F(BaseSpriteTest, TimedActionOnAMissingPartOnlyWaits) {
    using Make = std::function<ActionWrapper*(BaseSprite*, float)>;
    // Each maker binds one action to a name that no pack here contains. The translateTo case also
    // passes a null easing, as there is no part whose movement it could shape.
    const std::pair<const char*, Make> cases[] = {
        {"fadeIn", [](BaseSprite* s, float d) { return s->fadeIn("ghost", d); }},
        {"fadeOut", [](BaseSprite* s, float d) { return s->fadeOut("ghost", d); }},
        {"scaleFromTo",
         [](BaseSprite* s, float d) { return s->scaleFromTo("ghost", d, 0.1f, 1.0f, Easings::kBackOut); }},
        {"skewTo",
         [](BaseSprite* s, float d) { return s->skewTo("ghost", d, 5.0f, 5.0f, Easings::kLinear); }},
        {"translateTo",
         [](BaseSprite* s, float d) { return s->translateTo("ghost", d, 5.0f, 5.0f, nullptr); }},
    };
    for (const auto& [name, make] : cases) {
        // A fresh sprite per case, so the checks on "main" see only what this one action did.
        BaseSprite* sprite = picture({{"main"}});
        engine::Sprite* main = partOf(sprite, "main");
        ActionWrapper* wait = make(sprite, 0.5f);
        ASSERT_NE(wait, nullptr) << name;
        // Two steps, 0.4 s and then 0.1 s, tell a real wait of 0.5 s from an action that finishes
        // at once.
        step(wait, 0.4f);
        EXPECT_FALSE(wait->isDone()) << name;
        step(wait, 0.1f);
        EXPECT_TRUE(wait->isDone()) << name;
        EXPECT_EQ(sprite->getAniamtedSprite("ghost").sprite, nullptr) << name;
        // The part that does exist must keep its defaults, which rules out falling back to another
        // part when the name is unknown.
        EXPECT_EQ(main->getOpacity(), 255) << name;
        EXPECT_FLOAT_EQ(main->getScale(), 1.0f) << name;
        EXPECT_EQ(main->getPosition(), engine::Vec2(0.0f, 0.0f)) << name;
    }
}

TEST_F(BaseSpriteTest, VisibleAndOpacityIgnoreMissingParts) {
    BaseSprite* sprite = picture({{"main"}});
    sprite->visible("ghost", true);
    sprite->opacity("ghost", 10.0f);
    EXPECT_EQ(sprite->getAniamtedSprite("ghost").sprite, nullptr);
    // Opacity is passed as a float on the 0 to 255 scale, not as a fraction.
    sprite->opacity("main", 128.0f);
    EXPECT_EQ(partOf(sprite, "main")->getOpacity(), 128);
    sprite->visible("main", true);
    EXPECT_TRUE(partOf(sprite, "main")->isVisible());
}

// The engine's runner plays a part: the others hide, and a loop goes round for ever.
TEST_F(BaseSpriteTest, RunSSAnimationShowsOnePartAndLoopsIt) {
    engine::Scene* scene = runScene();
    BaseSprite* sprite = picture({{"main"}, {"idle", 4}, {"walk", 3}});
    // The sprite must be in the running scene, or the engine would not step the action that
    // runSSAnimation starts.
    scene->addChild(sprite);
    // Both are shown first, since parts start hidden and the checks below would otherwise pass
    // without anything being hidden.
    sprite->visible("main", true);
    sprite->visible("walk", true);
    sprite->runSSAnimation("idle", true);
    EXPECT_FALSE(partOf(sprite, "main")->isVisible());
    EXPECT_FALSE(partOf(sprite, "walk")->isVisible());
    EXPECT_TRUE(partOf(sprite, "idle")->isVisible());
    stepFrames(30); // half a second: the four frames went round more than once
    // At 30 frames per second a round of four takes about 0.133 s, so a single pass would have
    // ended and left 0 running actions. One action means the loop is still alive.
    EXPECT_EQ(partOf(sprite, "idle")->getNumberOfRunningActions(), 1u);

    // An unknown name still hides the part that was showing, so nothing is left visible.
    sprite->runSSAnimation("ghost", false);
    EXPECT_FALSE(partOf(sprite, "idle")->isVisible());
    // A part without an animation is simply shown.
    sprite->runSSAnimation("main", false);
    EXPECT_TRUE(partOf(sprite, "main")->isVisible());
    // Takes the sprite out of the scene; held_ still has its reference, so it lives on until
    // TearDown.
    sprite->removeFromParent();
}

TEST_F(BaseSpriteTest, DuplicateNameKeepsTheFirstPart) {
    // The first "main" is animated and the second is a still, so a replaced part would show up as
    // a null animation.
    auto pack = writePack({{"main", 3}});
    auto* sprite = new BaseSprite(nullptr, pack);
    engine::RefPtr<BaseSprite> hold(sprite);
    sprite->release();
    ASSERT_NE(sprite->getAniamtedSprite("main").animation, nullptr);
    // A second load of a picture under the taken name changes nothing.
    sprite->loadSSImages(writePack({{"main"}}));
    EXPECT_NE(sprite->getAniamtedSprite("main").animation, nullptr);
}

// Picture files that cannot be read still give parts to show and hide, so nothing breaks.
TEST_F(BaseSpriteTest, UnreadablePicturesStillGiveParts) {
    BaseSpriteDef::ArtPack pack;
    pack.emplace("main", ArtObject({0.5f, 0.5f}, {0.5f, 0.5f}, folder().path() + "missing.png"));
    pack.emplace("idle",
                 ArtObject({0.5f, 0.5f}, {0.5f, 0.5f},
                           std::vector<std::string>{folder().path() + "a.png", folder().path() + "b.png"}));
    auto* sprite = new BaseSprite(nullptr, pack);
    engine::RefPtr<BaseSprite> hold(sprite);
    sprite->release();
    sprite->visible("main", true);
    EXPECT_TRUE(partOf(sprite, "main")->isVisible());
    ActionWrapper* fade = sprite->fadeIn("idle", 0.1f);
    ASSERT_NE(fade, nullptr);
    step(fade, 0.1f);
    EXPECT_TRUE(fade->isDone());
}

// The function may change the tree it walks: it takes a later sibling out (gone, and not
// visited) and adds children (not visited either).
TEST_F(BaseSpriteTest, ForEachNodeLetsTheFunctionAddAndRemoveNodes) {
    engine::RefPtr<engine::Node> root(engine::Node::create());
    for (const char* name : {"a", "b", "c"})
        root->addChild(engine::Node::create(), 0, name);
    // Drops the pool's references, so that removing "c" during the walk really destroys it.
    // Otherwise a walk that still touched it would go unnoticed.
    engine::AutoreleasePool::getInstance().drain(); // the children live by the root alone
    // An empty pack is enough: the sprite only lends its walker, which runs over root and not over
    // the sprite's own children.
    BaseSprite* sprite = picture({});
    std::vector<std::string> visited;
    sprite->forEachNode(root.get(), [&](engine::Node* node) {
        visited.push_back(node->getName());
        if (node->getName() == "a") {
            root->removeChildByName("c");
            for (int i = 0; i < 8; ++i) // enough to move the children's storage
                root->addChild(engine::Node::create(), 0, "new");
        }
    });
    // The walk begins with root itself, which was given no name, then takes the children in the
    // order they were added.
    EXPECT_EQ(visited, (std::vector<std::string>{"", "a", "b"}));
    // Three children, less "c", plus the eight new ones.
    EXPECT_EQ(root->getChildrenCount(), 10u);
}
