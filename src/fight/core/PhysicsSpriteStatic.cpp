/*
 * Makes the body active and its "main" part visible on construction, then answers contact with a
 * player by attacking it with this body's damage.
 */
#include "fight/core/PhysicsSpriteStatic.h"

#include "fight/core/AB2BaseSprite.h"

PhysicsSpriteStatic::PhysicsSpriteStatic(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    useFrameHooks(false, false);
    useBaseUpdate();
    setState(GameState::Active);
    if (sprite) {
        sprite->visible("main", true);
        sprite->opacity("main", 255.0f);
    }
}

void PhysicsSpriteStatic::onPlayer(GameBody* player) {
    if (getState() == GameState::Active && player)
        player->attackWithDamage(getDamage());
}
