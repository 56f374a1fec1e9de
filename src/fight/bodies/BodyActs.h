#pragma once

#include "fight/core/HudType.h"

#include "actions/BaseAction.h"
#include "actions/StepActs.h"

#include <string>

class ABaseSprite;
class GameBody;

// Small builders of the steps the bodies' scripted sequences are made of. Each returns an
// autoreleased action for a combinator to adopt.
namespace BodyActs {

// The plain steps, so that a body's sequence reads in one vocabulary.
using StepActs::everyStep;
using StepActs::forever;
using StepActs::once;
// Plays a part's frame animation through once. A part without an animation is passed over at
// once, so the sequence goes on.
BaseAction* playOnce(ABaseSprite* sprite, const std::string& part);
// Plays a part's frame animation over and over; it never finishes, with or without an animation.
BaseAction* playForever(ABaseSprite* sprite, const std::string& part);
// Hides all of the body's parts but `part`, which it shows; finished at once.
BaseAction* showOnly(GameBody* body, const std::string& part);
// Shows only `part` and plays its animation over and over; it never finishes.
BaseAction* showAndLoop(GameBody* body, const std::string& part);
// Reads the body's position when it runs and queues one `type` reward reported there to the
// level; the report holds no link to a body the level may already have removed. Finished at
// once.
BaseAction* reportHud(GameBody* body, HudType type);
// Hides all of the body's parts and makes it Finished, for the level to remove; finished at once.
BaseAction* hideAndFinish(GameBody* body);
// Hides all of the body's parts and never finishes: what a body holds until it appears.
BaseAction* hiddenUntilAppear(GameBody* body);

} // namespace BodyActs
