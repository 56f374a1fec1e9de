/*
 * Joins level control and the frame update with the requests bodies make through `AExternal` and
 * the touches and map exits of `ABasePresenter`.
 */
#pragma once

#include "fight/core/ABasePresenter.h"
#include "fight/core/AExternal.h"

#include <string>

// The level presenter as the fight screen drives it.
class APlayPresenter : public AExternal, public virtual ABasePresenter {
public:
    virtual void update(float dt) = 0;
    virtual void startLevel(std::string locationId, std::string levelId) = 0;
    virtual void restartLevel() = 0;
    virtual void continueLevel() = 0;
    virtual void onBackClicked() = 0;

protected:
    ~APlayPresenter() = default;
};
