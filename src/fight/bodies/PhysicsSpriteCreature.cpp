/*
 * Supplies the shared creature spawn act with a static callback that asks the level for this
 * class's leftover at the given position.
 */
#include "fight/bodies/PhysicsSpriteCreature.h"

#include "fight/bodies/CreatureActs.h"
#include "fight/bodies/LeftoverSpawn.h"

BaseAction* PhysicsSpriteCreature::getSpawnAct() {
    return CreatureActs::getSpawnAct(this, &PhysicsSpriteCreature::spawnNext);
}

void PhysicsSpriteCreature::spawnNext(AExternal* external, b2Vec2 position) {
    LeftoverSpawn::spawn(external, SpriteType::Creature, kLeftover, position);
}
