/*
 * Turns a player's acts into gestures queued on the director under one touch id, so that taps and
 * drags share a single finger. `tap` leads to `tapAt` and that to `play`, while `isBusy` reads the
 * director's touch queue, which tells a caller when to hold its next act.
 */
#include "CampaignHand.h"

#include "base/StdHelper.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {
constexpr int kTouchId = 0;
} // namespace

void CampaignHand::say(const std::string& line) const {
    if (say_)
        say_(line);
}

void CampaignHand::tap(const engine::Node* node) const {
    if (!node)
        return;
    // The middle is found in the node's own space and then converted: a node of 200 by 100 is
    // tapped at its local (100, 50).
    const engine::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace({0.5f * size.width, 0.5f * size.height}));
}

void CampaignHand::tapAt(engine::Vec2 at) const {
    play(engine::Gesture::tap(at));
}

void CampaignHand::play(const engine::Gesture& gesture) const {
    engine::Director::getInstance()->queueGesture(gesture, kTouchId);
}

bool CampaignHand::isBusy() const {
    return !engine::Director::getInstance()->getTouchQueue().isEmpty();
}

void CampaignHand::stop(const std::string& reason) {
    // The reason doubles as the stopped flag, so it must not be empty.
    if (!stopReason_.empty())
        return;
    stopReason_ = reason;
    say("campaign: stopped: " + reason);
}

PlayerProgressResource& CampaignHand::progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress,
                                                                            "");
}

int CampaignHand::coins() {
    return StdHelper::saturatedInt(progress().coins);
}

bool CampaignHand::shown(const engine::Node* node) {
    return node && node->isVisible();
}
