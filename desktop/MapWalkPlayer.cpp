/*
 * Walks the hero across the world map to a level by tapping cells, one leg at a time. Called frame
 * after frame, `walkOn` waits until the hero has come to rest, then finds the path again from
 * where it stands and taps the farthest cell on it that a finger can reach. Candidate points are
 * tested against the window, the bars and the drawing order of the map's pictures, so a tap lands
 * on the unit it is meant for. What the last tap aimed at is remembered and helps to decide the
 * answer to a fight popup. Counters of taps and of steps left end a walk that leads nowhere.
 */
#include "MapWalkPlayer.h"

#include "CampaignHand.h"

#include "fight/screen/FightPopup2.h"
#include "map/BasePixel.h"
#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroUnit.h"
#include "map/MapProjection.h"
#include "map/PixelFactory.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"
#include "map/astar2.h"
#include "toolkit/InfoTopBarWidget.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

// The limits on taps hold for one map screen, so the counts start again with each new one.
void MapWalkPlayer::onNewScreen() {
    walks_ = 0;
    standing_ = 0;
    stepsLeft_ = 0;
    fruitlessTaps_ = 0;
    popupFrames_ = 0;
}

bool MapWalkPlayer::answerFightPopup(GameMapScene& map, const std::string& levelId) {
    if (!CampaignHand::shown(map.getFightPopup())) {
        popupFrames_ = 0;
        return false;
    }
    // A walk that ends in front of another level offers that one: declined.
    if (++popupFrames_ == CampaignHand::kThinkFrames)
        hand_->tap(expectsFight_ || standsBy(map, levelId) ? map.getFightPopup()->getFightButton()
                                                           : map.getFightPopup()->getCancelButton());
    return true;
}

void MapWalkPlayer::walkOn(GameMapScene& map, const std::string& levelId) {
    GameMapPresenter* presenter = map.getPresenter();
    HeroUnit* hero = presenter ? presenter->getHero() : nullptr;
    if (!hero) {
        hand_->stop("no hero on the map");
        return;
    }
    // After a tap the hero walks; the next look waits until it has stood still a moment. Its
    // cell changes only at the end of each step, its picture all along.
    const engine::Vec3 at = hero->getPosition();
    const auto* heroView = dynamic_cast<const engine::Node*>(presenter->getHeroView());
    // Without a picture the same default point is compared each time, so the hero's cell alone
    // decides whether it moved.
    const engine::Vec2 shownAt = heroView ? heroView->getPosition() : engine::Vec2();
    if (at.x != heroAt_.x || at.y != heroAt_.y || shownAt.x != heroShownAt_.x ||
        shownAt.y != heroShownAt_.y) {
        heroAt_ = at;
        heroShownAt_ = shownAt;
        standing_ = 0;
        return;
    }
    if (++standing_ < CampaignHand::kThinkFrames)
        return;
    // Starting over here puts a full pause between this tap and the next look, even if the hero
    // does not move.
    standing_ = 0;
    walkToward(map, levelId);
}

void MapWalkPlayer::walkToward(GameMapScene& map, const std::string& levelId) {
    const std::vector<BasePixel*> path = pathToward(map, levelId);
    // The hero never stands on a level's cell, so a path holds at least one step.
    if (path.size() < 2) {
        hand_->stop("no path on the map to " + levelId);
        return;
    }
    // The walk stops in front of the first level on the way, so no cell past it is a goal.
    std::size_t last = 1;
    while (last + 1 < path.size() && path[last]->getActiveType() != eLevel)
        ++last;
    std::optional<engine::Vec2> point;
    std::size_t reached = last;
    // Tries cells from the farthest back toward the hero and keeps the first that can be tapped.
    // Index 0 is the hero's own cell and is left out, since tapping it would lead nowhere.
    for (; reached > 0; --reached) {
        if (const BaseUnit* unit = path[reached]->getActiveUnit())
            point = tapPointFor(map, *unit, *path[reached]);
        if (point)
            break;
    }
    if (!point) {
        hand_->stop("no way in sight toward " + levelId);
        return;
    }
    // A tap that brought the hero no nearer is a sign of a way that does not lead on.
    const std::size_t stepsLeft = path.size() - 1;
    // Compares with the previous tap, not with the best so far. Steps left of 10, 10, 11 and 11
    // give counts of 0, 1, 2 and 3, and the third fruitless one stops the campaign before another
    // tap is made; a drop to 9 would have set the count back to 0. The first tap on a screen has
    // nothing to compare with.
    fruitlessTaps_ = walks_ > 0 && stepsLeft >= stepsLeft_ ? fruitlessTaps_ + 1 : 0;
    stepsLeft_ = stepsLeft;
    if (fruitlessTaps_ >= kMaxFruitlessTaps) {
        hand_->stop("the hero gets no nearer to " + levelId);
        return;
    }
    // Forty taps are allowed; the forty-first attempt stops the campaign.
    if (++walks_ > kMaxWalks) {
        hand_->stop("the hero never reached " + levelId);
        return;
    }
    const auto* level = dynamic_cast<const LevelUnit*>(path[reached]->getActiveUnit());
    // False for a tap on plain ground or on another level's marker; a popup that opens then is
    // judged by where the hero stands.
    expectsFight_ = level && level->getLevelId() == levelId;
    const engine::Vec3 cell = path[reached]->getPosition();
    hand_->say("walk: toward " + levelId + ", a tap on the cell (" +
               std::to_string(static_cast<int>(cell.x)) + ", " + std::to_string(static_cast<int>(cell.y)) +
               "), " + std::to_string(reached) + " of " + std::to_string(stepsLeft) + " steps");
    hand_->tapAt(*point);
}

// Every cell of the level is a goal, so the search may end at whichever of them it reaches.
std::vector<BasePixel*> MapWalkPlayer::pathToward(GameMapScene& map, const std::string& levelId) {
    GameMapPresenter* presenter = map.getPresenter();
    const HeroUnit* hero = presenter ? presenter->getHero() : nullptr;
    if (!hero)
        return {};
    std::vector<BasePixel*> goals;
    for (const auto& unit : presenter->getUnits()) {
        const auto* level = dynamic_cast<const LevelUnit*>(unit.get());
        if (level && level->getLevelId() == levelId)
            goals.insert(goals.end(), unit->getSuperBasePixels().begin(), unit->getSuperBasePixels().end());
    }
    const engine::Vec3 at = hero->getPosition();
    BasePixel* start =
        presenter->getFactory().getBasePixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    std::vector<BasePixel*> path = astar2::find(start, goals);
    // The search gives the path from the goal back to the start; turned round, the index of a cell
    // is its number of steps from the hero.
    std::reverse(path.begin(), path.end());
    return path;
}

bool MapWalkPlayer::standsBy(GameMapScene& map, const std::string& levelId) {
    GameMapPresenter* presenter = map.getPresenter();
    const HeroUnit* hero = presenter ? presenter->getHero() : nullptr;
    if (!hero)
        return false;
    const engine::Vec3 at = hero->getPosition();
    for (const auto& unit : presenter->getUnits()) {
        const auto* level = dynamic_cast<const LevelUnit*>(unit.get());
        if (!level || level->getLevelId() != levelId)
            continue;
        for (BasePixel* cell : unit->getSuperBasePixels()) {
            const engine::Vec3 p = cell->getPosition();
            // Neighbours across a corner count too: from (4, 7) the cell (5, 8) is beside the
            // hero, while (6, 7) is not.
            if (std::abs(p.x - at.x) <= 1.0f && std::abs(p.y - at.y) <= 1.0f)
                return true;
        }
    }
    return false;
}

// Goes through the map's children from the last drawn to the first and returns the unit of the
// first touchable button under the point. Children that are not the view of a unit are passed
// over, so they never count as covering one.
const BaseUnit* MapWalkPlayer::receiverAt(const GameMapScene& map, engine::Vec2 at) {
    const engine::Node* mapNode = map.getMapNode();
    if (!mapNode)
        return nullptr;
    // The map's pictures in drawing order: the last one drawn under the point takes the tap.
    const auto& views = mapNode->getChildren();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const auto* unitView = dynamic_cast<const UnitView*>(*view);
        const auto* unit = unitView ? dynamic_cast<const BaseUnit*>(unitView->getPresenter()) : nullptr;
        if (!unit)
            continue;
        for (const engine::Node* child : unitView->getChildren()) {
            const auto* button = dynamic_cast<const engine::Button*>(child);
            // The button's own hit test decides, not its bounding box, so a point inside the box
            // may still fall through to a picture below.
            if (button && button->isTouchEnabled() && button->isAncestorsVisible() && button->hitTest(at))
                return unit;
        }
    }
    return nullptr;
}

std::optional<engine::Vec2> MapWalkPlayer::tapPointFor(const GameMapScene& map, const BaseUnit& unit,
                                                       BasePixel& cell) {
    const GameMapPresenter* presenter = map.getPresenter();
    const auto* view = dynamic_cast<const UnitView*>(unit.getView());
    if (!presenter || !view || !map.getMapNode())
        return std::nullopt;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A finger keeps off the window's very edge and off the bars drawn over the map.
    constexpr float kMargin = 8.0f;
    // Opposite corners are put in order with min and max, so the test also holds for a node whose
    // axes are mirrored on screen. A missing or hidden node covers nothing.
    const auto covers = [](const engine::Node* node, engine::Vec2 at) {
        if (!node || !node->isVisible())
            return false;
        const engine::Vec2 a = node->convertToWorldSpace({0.0f, 0.0f});
        const engine::Vec2 b =
            node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
        return at.x >= std::min(a.x, b.x) && at.x <= std::max(a.x, b.x) && at.y >= std::min(a.y, b.y) &&
               at.y <= std::max(a.y, b.y);
    };
    const auto clear = [&](engine::Vec2 at) {
        return at.x >= kMargin && at.x <= window.width - kMargin && at.y >= kMargin &&
               at.y <= window.height - kMargin && !covers(map.getTopBar(), at) &&
               !covers(map.getHeroesButton(), at);
    };
    // The middle of the cell's ground: its picture hangs below the cell's point, one cell high.
    const MapProjection& projection = presenter->getProjection();
    const engine::Vec2 middle = map.getMapNode()->convertToWorldSpace(
        projection.coorFromPos(cell.getPosition()) - engine::Vec2(0.0f, projection.getHalfHeight()));
    // Points over the unit's touchable pictures, a finger's width apart, the one nearest the
    // middle that reaches the unit.
    constexpr int kSamples = 12;
    std::optional<engine::Vec2> best;
    float bestDistance = 0.0f;
    for (const engine::Node* child : view->getChildren()) {
        const auto* button = dynamic_cast<const engine::Button*>(child);
        if (!button || !button->isTouchEnabled() || !button->isAncestorsVisible())
            continue;
        const engine::Size size = button->getContentSize();
        for (int i = 0; i <= kSamples; ++i)
            for (int j = 0; j <= kSamples; ++j) {
                const engine::Vec2 at =
                    button->convertToWorldSpace({size.width * static_cast<float>(i) / kSamples,
                                                 size.height * static_cast<float>(j) / kSamples});
                const float distance = (at - middle).length();
                // The distance is compared first because it is cheap, while `receiverAt` goes
                // through the map's pictures for each point. The last test drops points where
                // another unit's picture lies on top of this one. Of equally near points the first
                // found stays.
                if ((best && distance >= bestDistance) || !clear(at) || receiverAt(map, at) != &unit)
                    continue;
                best = at;
                bestDistance = distance;
            }
    }
    return best;
}
