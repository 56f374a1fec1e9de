#pragma once

#include "fight/core/ATouchHandler.h"

// A fight presenter: touches, and the three ways of leaving the fight for the world map.
class ABasePresenter : public virtual ATouchHandler {
public:
    virtual void onWinToMap() = 0;
    virtual void onFailToMap() = 0;
    virtual void onToMap() = 0;

protected:
    ~ABasePresenter() = default;
};
