/*
 * Turns a spawn request into a body that appears at once; a null level or a null body ends it
 * quietly.
 */
#include "fight/bodies/LeftoverSpawn.h"

#include "fight/core/AExternal.h"
#include "fight/core/GameBody.h"

namespace LeftoverSpawn {

void spawn(AExternal* external, SpriteType type, const std::string& templateName, b2Vec2 position) {
    if (!external)
        return;
    if (GameBody* body = external->createGameBodyExt(type, templateName, position.x, position.y, 0))
        body->appear();
}

} // namespace LeftoverSpawn
