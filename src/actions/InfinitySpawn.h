#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

#include <vector>

// Runs its children side by side: each step steps, in order, every child that is not done
// yet. The two kinds differ only in when the whole is done. Stepping allocates nothing.
class InfinitySpawn : public BaseAction {
public:
    // Starts, in order, every child that has no target yet.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;

    std::size_t size() const { return children_.size(); }

protected:
    // Keeps a reference on each child; none entries are left out.
    explicit InfinitySpawn(const std::vector<BaseAction*>& actions);

    std::vector<engine::RefPtr<BaseAction>> children_;
};

// Done when every child is done (an empty one at once).
class InfinitySpawnAnd : public InfinitySpawn {
public:
    static InfinitySpawnAnd* create(const std::vector<BaseAction*>& actions);

    bool isDone() const override;

protected:
    using InfinitySpawn::InfinitySpawn;
};

// Done as soon as any child is done (an empty one never). The other children are left where
// they are; nothing stops them.
class InfinitySpawnOr : public InfinitySpawn {
public:
    static InfinitySpawnOr* create(const std::vector<BaseAction*>& actions);

    bool isDone() const override;

protected:
    using InfinitySpawn::InfinitySpawn;
};
