/*
 * Checks reference counting: autoreleased objects, retain and release, RefPtr handles and the
 * count of live objects. A new object starts with one reference, and autorelease hands that one to
 * the pool, which gives it up when a frame ends. Probe reports its own death through a flag owned
 * by the test, so the tests can see the exact frame or call that destroys it.
 */
#include "engine/base/Ref.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Tells when it dies, and can hand a new object to the pool while it is being drained.
class Probe : public Ref {
public:
    explicit Probe(bool* died, bool autoreleaseAnotherOnDeath = false)
        : died_(died), spawn_(autoreleaseAnotherOnDeath) {}
    ~Probe() override {
        *died_ = true;
        // The second Probe is made while the pool is already draining the first one, which is the
        // case the draining test needs.
        if (spawn_)
            (new Probe(&spawnDied))->autorelease();
    }
    static inline bool spawnDied = false;

private:
    bool* died_;
    bool spawn_;
};

class RefTest : public testkit::DirectorTest {};

TEST_F(RefTest, AutoreleasedObjectDiesAtTheEndOfTheFrame) {
    bool died = false;
    (new Probe(&died))->autorelease();
    EXPECT_FALSE(died);
    stepFrames(1);
    EXPECT_TRUE(died);
}

TEST_F(RefTest, RetainedObjectOutlivesTheFrameUntilReleased) {
    bool died = false;
    auto* probe = new Probe(&died);
    probe->autorelease();
    probe->retain();
    // The count goes from 1 to 2 by retain, and the first frame's drain brings it back to 1. The
    // later frames must not release it again.
    stepFrames(3);
    EXPECT_FALSE(died);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
    EXPECT_TRUE(died);
}

TEST_F(RefTest, RefPtrKeepsAliveAndBalances) {
    bool died = false;
    RefPtr<Probe> a(new Probe(&died));
    a->release(); // the handle now holds the only reference
    {
        RefPtr<Probe> b = a;
        // The move passes b's reference on to c without adding one, so a and c make 2.
        RefPtr<Probe> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        c = c; // self-assignment keeps it
        EXPECT_EQ(a->getReferenceCount(), 2u);
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a.reset();
    EXPECT_TRUE(died);
}

TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    bool died = false;
    Probe::spawnDied = false;
    (new Probe(&died, true))->autorelease();
    stepFrames(1);
    EXPECT_TRUE(died);
    EXPECT_FALSE(Probe::spawnDied);
    // The new object sits in the pool for the next drain, so one drain cannot go on without end.
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 1u);
    stepFrames(1);
    EXPECT_TRUE(Probe::spawnDied);
}

TEST_F(RefTest, LiveObjectCountsBalanceOverATreeOfNodes) {
    const long before = Ref::liveObjects();
    Scene* scene = runScene();
    for (int i = 0; i < 5; ++i) {
        Node* child = Node::create();
        child->addChild(Node::create());
        scene->addChild(child);
    }
    stepFrames(1);
    // Five children with one child each make 10 nodes, and the scene is the 1. The frame has
    // drained the pool, so only the tree still holds them.
    EXPECT_EQ(Ref::liveObjects(), before + 1 + 10);
    scene->removeAllChildren();
    EXPECT_EQ(Ref::liveObjects(), before + 1);
    Director::destroyInstance();
    EXPECT_EQ(Ref::liveObjects(), before);
}

} // namespace
