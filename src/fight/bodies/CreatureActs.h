#pragma once

#include "actions/BaseAction.h"

#include <box2d/b2_math.h>

#include <functional>

class AExternal;
class GameBody;

// The scripted sequences that creatures, bosses and blobs share: growing in, stepping towards
// their finish line, sliding onto it, and leaving a body behind.
namespace CreatureActs {

using Easing = std::function<float(float)>;

// Busy while "main" fades in and grows from 0.1; then the health label shows and the body is
// Active.
BaseAction* getAppearAct(GameBody* body);
// Starts a 0.3 s linear move of the physics body (from where it stands now) and makes the
// body Busy; the returned sequence waits y ÷ 15 + extraDelay seconds before the move plays.
BaseAction* getMoveAct(GameBody* body, b2Vec2 delta, float extraDelay);
// Slides onto the creatures' finish line, fades and shrinks "main" with `shrinkEasing`,
// reports one crossing to the level and finishes.
BaseAction* getMoveFinishAct(GameBody* body, b2Vec2 delta, const Easing& shrinkEasing);
// `first` (what the body leaves behind), then everything hidden and the body Finished.
BaseAction* getDisappearAct(GameBody* body, BaseAction* first);
// Makes a leftover where a body stood: `spawn` is called with the level and with the body's
// position as it is when this step runs.
using SpawnAt = void (*)(AExternal* external, b2Vec2 position);

// Reads the body's position when it runs and queues `spawn` there; finished at once.
BaseAction* getSpawnAct(GameBody* body, SpawnAt spawn);
// The hp label text: the health truncated towards zero, never below 0.
int shownHealth(const GameBody* body);

} // namespace CreatureActs
