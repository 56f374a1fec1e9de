#pragma once

#include "fight/bodies/BaseGameBodyCreature.h"

#include <box2d/b2_math.h>

class AExternal;

// A boss; once defeated it leaves a "creature_2x2" where it stood.
class GameBodyBoss : public BaseGameBodyCreature {
public:
    static constexpr const char* kLeftover = "creature_2x2";

    using BaseGameBodyCreature::BaseGameBodyCreature;

    BaseAction* getSpawnAct() override;
    static void spawnNext(AExternal* external, b2Vec2 position);
};
