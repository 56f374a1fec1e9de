#pragma once

class AB2BaseSprite;
class BaseDef;
class GameBody;

// Makes the body of a hero, creature, loot or skill definition, choosing the body class by
// the definition's kind and sub-kind; none for a combination that has no body class.
// The world's registry calls it for every kind it does not make itself (pure and static).
GameBody* createConcreteGameBody(BaseDef* def, AB2BaseSprite* sprite);
