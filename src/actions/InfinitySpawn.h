#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

#include <vector>

// Runs its children side by side: each step steps, in order, every child that is not done
// yet. A child seen finished is never stepped again, so the spawn drops it from its walk
// and later steps pass over it at no cost; so are children that wait for ever, and a spawn
// of such children only is parked. The two kinds differ only in when the whole is done.
// Stepping allocates nothing.
class InfinitySpawn : public BaseAction {
public:
    // Starts, in order, every child that has no target yet.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;

    std::size_t size() const { return children_.size(); }

protected:
    // Keeps a reference on each child; none entries are left out. `any`: done as soon as one
    // child is (otherwise once all are).
    InfinitySpawn(const std::vector<BaseAction*>& actions, bool any);
    // Once made: when every child keeps its done flag, so does the spawn, worked out at each
    // step, and its parents read it without asking.
    void takeDoneFlag();

    // What a step reads comes first, next to the action's own header.
    bool anyFinished_ = false;
    bool any_;
    bool flagged_ = false;
    // The children not yet seen finished, in list order (not owned: `children_` holds them).
    std::vector<BaseAction*> running_;
    std::vector<engine::RefPtr<BaseAction>> children_;
};

// Done when every child is done (an empty one at once).
class InfinitySpawnAnd final : public InfinitySpawn {
public:
    static InfinitySpawnAnd* create(const std::vector<BaseAction*>& actions);

    bool isDone() const override;

protected:
    explicit InfinitySpawnAnd(const std::vector<BaseAction*>& actions) : InfinitySpawn(actions, false) {}
};

// Done as soon as any child is done (an empty one never). The other children are left where
// they are; nothing stops them.
class InfinitySpawnOr final : public InfinitySpawn {
public:
    static InfinitySpawnOr* create(const std::vector<BaseAction*>& actions);

    bool isDone() const override;

protected:
    explicit InfinitySpawnOr(const std::vector<BaseAction*>& actions) : InfinitySpawn(actions, true) {}
};
