/*
 * Builds steps that act on a body only when the sequence holding them reaches them. They keep a
 * plain pointer to the body, so it has to outlive the sequence. Animations are the exception: they
 * are looked up while the step is built.
 */
#include "fight/bodies/BodyActs.h"

#include "fight/core/AB2BaseSprite.h"
#include "fight/core/GameBody.h"
#include "fight/sprites/SSAnimate.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"

namespace BodyActs {

BaseAction* playOnce(ABaseSprite* sprite, const std::string& part) {
    SSAnimate* animation = sprite->getSSAnimation(part);
    if (!animation)
        return once([] {});
    return ActionWrapper::create(animation, false);
}

BaseAction* playForever(ABaseSprite* sprite, const std::string& part) {
    SSAnimate* animation = sprite->getSSAnimation(part);
    if (!animation)
        return forever();
    return ActionWrapper::create(animation, true);
}

BaseAction* showOnly(GameBody* body, const std::string& part) {
    // The name is captured by copy because the step runs after this call has returned, when the
    // caller's string may be gone.
    return once([body, part] {
        body->hideAll();
        body->getSprite()->visible(part, true);
    });
}

BaseAction* showAndLoop(GameBody* body, const std::string& part) {
    return InfinitySequence::create({showOnly(body, part), playForever(body->getSprite(), part)});
}

BaseAction* reportHud(GameBody* body, HudType type) {
    return once([body, type] {
        const b2Vec2 position = body->getBox2DPosition();
        body->addExternalAction(
            [type, position](AExternal* external) { external->addHuds(type, position, 1); });
    });
}

BaseAction* hideAndFinish(GameBody* body) {
    return once([body] {
        body->hideAll();
        body->setState(GameState::Finished);
    });
}

BaseAction* hiddenUntilAppear(GameBody* body) {
    // The endless second step keeps the body hidden until another gameplay action replaces this
    // one.
    return InfinitySequence::create({once([body] { body->hideAll(); }), forever()});
}

} // namespace BodyActs
