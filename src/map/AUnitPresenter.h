#pragma once

class AMapPresenter;
class AUnitView;
class BaseAction;

// One map unit as its view sees it.
class AUnitPresenter {
public:
    virtual ~AUnitPresenter() = default;
    virtual void setView(AUnitView* view) = 0;
    // A tap on one of the unit's pictures.
    virtual void onClicked() = 0;
    virtual void setSuperPresenter(AMapPresenter* presenter) = 0;
    virtual void runAction(BaseAction* action) = 0;
};
