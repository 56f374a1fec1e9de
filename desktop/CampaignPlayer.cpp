/*
 * Drives the game by looking at the running screen once a frame and handing it to the player for
 * that kind of screen. Touches still queued end the look early, so acts never overlap.
 * `noticeScreen` must run before a screen's handler, because it restarts the counters the handler
 * waits on. On the map, saved progress picks the next level, and the campaign ends once none is
 * left.
 */
#include "CampaignPlayer.h"

#include "FightLevel.h"

#include "app/SplashScene.h"
#include "fight/screen/WorldPlayScene.h"
#include "map/GameMapScene.h"
#include "resources/LevelState.h"
#include "resources/LocationsResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "toolkit/RunningScreen.h"

#include "engine/ui/Button.h"

CampaignPlayer::CampaignPlayer() : levels_(levelOrder()) {}

std::vector<std::string> CampaignPlayer::levelOrder() {
    auto& locations = ResourcesPool::getInstance().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    const auto it = locations.find(SplashScene::kLocationId);
    if (it == locations.end())
        return {};
    return FightLevel::levelOrder(it->second);
}

std::string CampaignPlayer::nextLevel() const {
    // Progress is read anew on each call, so a level won since the last look is passed over.
    for (const auto& level : levels_)
        if (CampaignHand::progress().getLevelProgress(level).state != LevelState::Success)
            return level;
    return {};
}

void CampaignPlayer::frame() {
    ++frames_;
    if (isDone())
        return;
    if (hand_.isBusy()) {
        // Frames spent delivering touches don't count as idle, nor do they advance `onScreen_`.
        idle_ = 0;
        return;
    }
    if (auto* splash = runningScreen<SplashScene>()) {
        noticeScreen(splash, SplashScene::kScreenName, "");
        onSplash(*splash);
    } else if (auto* fight = runningScreen<WorldPlayScene>()) {
        if (noticeScreen(fight, WorldPlayScene::kScreenName, " " + fight->getLevelId()))
            fight_.onNewScreen();
        fight_.frame(*fight);
    } else if (auto* map = runningScreen<GameMapScene>()) {
        if (noticeScreen(map, GameMapScene::kScreenName,
                         "; coins: " + std::to_string(CampaignHand::coins()))) {
            walk_.onNewScreen();
            shop_.onNewScreen();
        }
        onMap(*map);
    }
    // Counted after the handler, so a new screen's first look sees 0.
    ++onScreen_;
    if (++idle_ > kStuckFrames)
        hand_.stop("nothing happened for " + std::to_string(kStuckFrames) + " frames on " +
                   (screens_.empty() ? std::string("the first screen") : screens_.back()));
}

bool CampaignPlayer::noticeScreen(engine::Node* screen, const std::string& name, const std::string& detail) {
    if (screen == screen_.get())
        return false;
    // The screen is kept until the next one, so a new screen is never taken for the old one
    // however the allocator reuses its memory.
    screen_.reset(screen);
    onScreen_ = 0;
    idle_ = 0;
    screens_.push_back(name);
    hand_.say("screen: " + name + detail);
    return true;
}

void CampaignPlayer::onSplash(SplashScene& splash) {
    // Equality, not `>=`, gives one tap for each showing of the splash.
    if (onScreen_ == kThinkFrames)
        hand_.tap(splash.getButton());
}

void CampaignPlayer::onMap(GameMapScene& map) {
    // The map first plays the won level's farewell, flies the coins and counts them up.
    if (onScreen_ < kThinkFrames || map.getHudCount() > 0)
        return;
    // The order matters: an open fight popup is answered before shopping, and shopping comes
    // before walking. A true answer ends this look.
    if (walk_.answerFightPopup(map, nextLevel()))
        return;
    if (shopping_ && shop_.frame(map))
        return;
    const std::string next = nextLevel();
    if (next.empty()) {
        allWon_ = true;
        hand_.say("campaign: every level is won");
        return;
    }
    walk_.walkOn(map, next);
}
