#pragma once

#include "toolkit/ContainerWidget.h"

class SingleResourceWidget;

// The map screen's top bar: the coins counter and the jewels counter side by side, each
// s(770) × s(230), spaced evenly across the bar.
class InfoTopBarWidget : public ContainerWidget {
public:
    static constexpr const char* kPlusIcon = "ui/2_plus_icon.png";
    static constexpr const char* kCoinIcon = "ui/2_coin_icon.png";
    static constexpr const char* kGemIcon = "ui/2_jewel_icon.png";
    // The counters drawn as capsules: light, rounded, with a dark rim and shadow, so that
    // their ink digits read over the sky and over the land.
    static constexpr const char* kCapsuleImage = "ui/map_capsule.png";
    static constexpr const char* kInkDigits = "#2A3A4A";

    // None when `init` fails.
    static InfoTopBarWidget* create();

    // Makes the coins counter, then the jewels counter, as the row's nodes.
    bool init() override;
    // Sizes both counters, then spaces them as the row does; the row's `setContentSize`
    // calls it, so a new bar size lays the counters out again.
    void resize() override;

    // Both counters as capsules with ink digits.
    void useCapsules();

    void setCoins(int n);
    void setGems(int n);
    // Experience is not shown on the bar.
    void setXp(float value, int level);

    SingleResourceWidget* getCoinsCounter() const { return coins_; }
    SingleResourceWidget* getGemsCounter() const { return gems_; }

protected:
    InfoTopBarWidget() = default;

private:
    // Children, owned by the node tree.
    SingleResourceWidget* coins_ = nullptr;
    SingleResourceWidget* gems_ = nullptr;
};
