#pragma once

#include "data/SpriteType.h"

#include <box2d/b2_math.h>

#include <string>

class AExternal;

// Asks the level for a body left behind by another (a smaller creature, a coin, a health
// pickup), made at level 0 at a physics position, and shows it.
namespace LeftoverSpawn {

// Nothing happens when the level makes no body of that template.
void spawn(AExternal* external, SpriteType type, const std::string& templateName, b2Vec2 position);

} // namespace LeftoverSpawn
