#pragma once

#include "fight/bodies/BaseGameBodyCreature.h"

#include <box2d/b2_math.h>

class AExternal;

// An ordinary creature; once defeated it leaves a "blob_1x1" where it stood.
class PhysicsSpriteCreature : public BaseGameBodyCreature {
public:
    static constexpr const char* kLeftover = "blob_1x1";

    using BaseGameBodyCreature::BaseGameBodyCreature;

    BaseAction* getSpawnAct() override;
    static void spawnNext(AExternal* external, b2Vec2 position);
};
