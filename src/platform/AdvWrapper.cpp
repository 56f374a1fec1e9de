/*
 * Passes an interstitial request to the installed bridge, if there is one; the rewarded and banner
 * calls return without effect.
 */
#include "platform/AdvWrapper.h"

#include "platform/PlatformBridge.h"

void AdvWrapper::showInterstitial() {
    if (auto* bridge = PlatformBridge::get())
        bridge->showInterstitialAd();
}

void AdvWrapper::showRewarded() {}

void AdvWrapper::setRewardListener(std::function<void(const Reward&)>) {}

void AdvWrapper::showBanner(bool) {}
