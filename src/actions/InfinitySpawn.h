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
    // Keeps a reference on each child; none entries are left out.
    explicit InfinitySpawn(const std::vector<BaseAction*>& actions);

    // What a step reads comes first, next to the action's own header.
    bool anyFinished_ = false;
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
    using InfinitySpawn::InfinitySpawn;
};

// Done as soon as any child is done (an empty one never). The other children are left where
// they are; nothing stops them.
class InfinitySpawnOr final : public InfinitySpawn {
public:
    static InfinitySpawnOr* create(const std::vector<BaseAction*>& actions);

    bool isDone() const override;

protected:
    using InfinitySpawn::InfinitySpawn;
};
