/*
 * Plays one fight frame by frame: it launches while the fight waits for an aim, and once a win or
 * lose popup shows it records the result and presses the button that leads on. Crossings are
 * watched before either, so a creature that crossed is known when the loss is written down. Turn
 * and popup counters start over with each screen; the list of fights and the run of losses carry
 * on across screens.
 */
#include "CampaignFightPlayer.h"

#include "CampaignHand.h"

#include "fight/core/AB2BaseSprite.h"
#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"

#include "engine/base/PortableMath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <cstdio>

namespace {

// Where a fight to be lost aims when there is nothing to aim at.
constexpr float kLosingAim = 0.3f;

// A fight to lose: aimed at the enemy farthest from its line, so the nearest walks on to it.
float awayFromTheLowest(WorldPlayPresenter& presenter) {
    GameBodySet& players = presenter.getPlayers();
    const GameBody* target = nullptr;
    for (const GameBody* body : presenter.getCreatures())
        if (LowestEnemyAim::isStandingEnemy(*body) &&
            (!target || body->getBox2DPosition().y > target->getBox2DPosition().y))
            target = body;
    if (players.empty() || !target)
        return kLosingAim;
    // The angle is in radians from the first player body: an enemy 5 straight above it gives
    // atan2(5, 0), about 1.57.
    const b2Vec2 to = target->getBox2DPosition() - (*players.begin())->getBox2DPosition();
    return engine::portable::atan2(to.y, to.x);
}

// A creature as a line of the output tells it: its kind, level and the column it crossed in.
std::string describe(const GameBody& body) {
    // A kind outside the table, a negative one included since the cast makes it huge, is told as
    // "creature".
    static const char* const kKinds[] = {"creature", "blob", "creature", "splinter", "coin", "boss"};
    const auto kind = static_cast<std::size_t>(body.getSubType());
    char text[96];
    std::snprintf(text, sizeof text, "a %s of level %d at x = %.1f", kind < 6 ? kKinds[kind] : "creature",
                  static_cast<int>(body.getLevel()), static_cast<double>(body.getBox2DPosition().x));
    return text;
}

} // namespace

void CampaignFightPlayer::onNewScreen() {
    fightRecorded_ = false;
    fightTurns_ = 0;
    aimWait_ = 0;
    lastLives_.reset();
    crossedName_.clear();
    popupFrames_ = 0;
}

void CampaignFightPlayer::frame(WorldPlayScene& fight) {
    watchCrossings(fight);
    const bool won = CampaignHand::shown(fight.getWinPopup());
    if (!won && !CampaignHand::shown(fight.getLosePopup())) {
        aim(fight);
        return;
    }
    recordFight(fight, won);
    if (++popupFrames_ < CampaignHand::kThinkFrames)
        return;
    if (!won && stopAfterLosses_ && lossesInARow_ >= kMaxLossesInARow) {
        hand_->stop(lostLevel_ + " lost " + std::to_string(lossesInARow_) + " times in a row");
        return;
    }
    // The counter goes on rising while the popup stays, so equality gives one tap per screen and
    // not one every frame.
    if (popupFrames_ == CampaignHand::kThinkFrames)
        hand_->tap(won ? static_cast<engine::Node*>(fight.getWinPopup()->getContinueButton())
                       : fight.getLosePopup()->getMapButton());
}

void CampaignFightPlayer::aim(WorldPlayScene& fight) {
    WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
    if (!presenter || !presenter->isAiming() || fight.isPaused() ||
        CampaignHand::shown(fight.getBackShadow())) {
        aimWait_ = 0;
        return;
    }
    if (++aimWait_ < CampaignHand::kThinkFrames / 2)
        return;
    aimWait_ = 0;
    // The policy gets the number of fights already recorded, so the third fight asks with 2;
    // without a policy each fight is played to win.
    const bool losing = losePolicy_ && losePolicy_(static_cast<int>(fights_.size()));
    // Another try at a lost level sways the aims differently, so it is another fight.
    const int retry = lostLevel_ == fight.getLevelId() ? lossesInARow_ : 0;
    // On the first turn after two losses at this level the aim gets 0 + 2, on the next 1 + 2.
    const float angle =
        losing ? awayFromTheLowest(*presenter) : LowestEnemyAim(*presenter)(fightTurns_ + retry);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    hand_->play(LaunchGesture::aimedAt({0.5f * window.width, 0.5f * window.height}, angle));
    ++fightTurns_;
}

void CampaignFightPlayer::watchCrossings(WorldPlayScene& fight) {
    WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
    if (!presenter)
        return;
    const int lives = presenter->getGameplayCore().getLives();
    // lastLives_ is empty on a new screen, so the first count is only stored; a later drop from 3
    // to 2 counts as a crossing.
    if (lastLives_ && lives < *lastLives_) {
        // A creature that crossed has finished its walk over the line and is still filed.
        for (const GameBody* body : presenter->getCreatures()) {
            if (!GameplayCore::isEnemy(*body) || body->isDefeated() ||
                body->getState() != GameState::Finished)
                continue;
            crossedName_ = describe(*body);
        }
        // The fallback applies only if no creature has been named on this screen yet; otherwise
        // the earlier name stays.
        if (crossedName_.empty())
            crossedName_ = "a creature";
    }
    lastLives_ = lives;
}

void CampaignFightPlayer::recordFight(WorldPlayScene& fight, bool won) {
    // The popup stays up for many frames and each of them calls this, so the flag keeps one fight
    // from being listed, and its loss counted, again.
    if (fightRecorded_)
        return;
    fightRecorded_ = true;
    WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
    Fight record;
    record.levelId = fight.getLevelId();
    record.won = won;
    record.coins = presenter ? presenter->getResultCoins() : 0;
    record.turns = fightTurns_;
    record.crossed = won ? "" : (crossedName_.empty() ? "a creature" : crossedName_);
    if (won) {
        lossesInARow_ = 0;
    } else {
        // Losing A, A and then B gives 1, 2, 1. A win sets the count to 0 but keeps lostLevel_, so
        // a later loss there starts again at 1.
        lossesInARow_ = lostLevel_ == record.levelId ? lossesInARow_ + 1 : 1;
        lostLevel_ = record.levelId;
    }
    std::string line = "fight " + std::to_string(fights_.size() + 1) + ": " + record.levelId +
                       (won ? " won" : " lost") + " after " + std::to_string(record.turns) + " turn" +
                       (record.turns == 1 ? "" : "s") + "; coins: " + std::to_string(record.coins);
    if (!won)
        line += "; " + record.crossed + " crossed its line";
    hand_->say(line);
    fights_.push_back(record);
}
