/*
 * Takes the first player body as the origin and the lowest undefeated enemy as the target, then
 * adds a per-turn offset to the angle between them.
 */
#include "fight/headless/LowestEnemyAim.h"

#include "engine/base/PortableMath.h"
#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/play/WorldPlayPresenter.h"

#include <cmath>

bool LowestEnemyAim::isStandingEnemy(const GameBody& body) {
    return GameplayCore::isEnemy(body) && !body.isDefeated();
}

int LowestEnemyAim::countStandingEnemies(WorldPlayPresenter& presenter) {
    int count = 0;
    for (const GameBody* body : presenter.getCreatures())
        count += isStandingEnemy(*body) ? 1 : 0;
    return count;
}

float LowestEnemyAim::operator()(int turn) const {
    GameBodySet& players = presenter_->getPlayers();
    if (players.empty())
        return kStraightUp;
    const b2Vec2 hero = (*players.begin())->getBox2DPosition();
    const GameBody* target = nullptr;
    for (const GameBody* body : presenter_->getCreatures()) {
        // The strict comparison keeps the body met first when two stand at the same height.
        if (isStandingEnemy(*body) && (!target || body->getBox2DPosition().y < target->getBox2DPosition().y))
            target = body;
    }
    if (!target)
        return kStraightUp;
    const b2Vec2 to = target->getBox2DPosition() - hero;
    static const float kSway[] = {0.0f, 0.06f, -0.06f, 0.12f, -0.12f};
    // The offsets repeat every five turns, so turn 7 adds -0.06 radians; a negative turn could
    // index before the table.
    return engine::portable::atan2(to.y, to.x) + kSway[turn % 5];
}
