#pragma once

#include <functional>

// What a rewarded advertisement would hand to its listener; the native side reads nothing.
struct Reward {};

// Advertisements from the Java side. Only the interstitial reaches it today (the fight
// screen asks for one when the player retries a lost level); the rest is the contract of
// a later version and does nothing.
class AdvWrapper {
public:
    // The Java side decides whether one is shown; nothing comes back.
    static void showInterstitial();
    static void showRewarded();
    static void setRewardListener(std::function<void(const Reward&)> listener);
    static void showBanner(bool show);
};
