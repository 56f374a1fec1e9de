/*
 * Supplies the boss's leftover: the step from `getSpawnAct` queues `spawnNext` with the position
 * read when it runs.
 */
#include "fight/bodies/GameBodyBoss.h"

#include "fight/bodies/CreatureActs.h"
#include "fight/bodies/LeftoverSpawn.h"

BaseAction* GameBodyBoss::getSpawnAct() {
    return CreatureActs::getSpawnAct(this, &GameBodyBoss::spawnNext);
}

void GameBodyBoss::spawnNext(AExternal* external, b2Vec2 position) {
    LeftoverSpawn::spawn(external, SpriteType::Creature, kLeftover, position);
}
