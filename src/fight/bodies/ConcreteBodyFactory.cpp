#include "fight/bodies/ConcreteBodyFactory.h"

// The hero, creature, pickup and skill bodies are made here once their classes exist; until
// then no definition of those kinds gives a body.
GameBody* createConcreteGameBody(BaseDef*, AB2BaseSprite*) {
    return nullptr;
}
