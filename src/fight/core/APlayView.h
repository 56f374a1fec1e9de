#pragma once

#include "fight/core/ABaseView.h"

#include "engine/base/Vec2.h"

// What the level presenter asks the fight screen to show.
class APlayView : public virtual ABaseView {
public:
    virtual void showWin(int coins, int jewels) = 0;
    virtual void showFail(int coins, int jewels) = 0;
    virtual void showPause() = 0;
    // The aiming arrow at a screen position, with an angle in radians and a length.
    virtual void updateArrow(engine::Vec2 position, float angle, float length, bool visible) = 0;
    // Coins flying up from a screen position.
    virtual void animateCoins(engine::Vec2 screenPosition, int amount) = 0;
    // The aiming hint, a finger moving between two screen positions.
    virtual void playTutorialAnimation(engine::Vec2 from, engine::Vec2 to) = 0;

protected:
    ~APlayView() = default;
};
