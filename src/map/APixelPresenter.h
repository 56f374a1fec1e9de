#pragma once

#include "engine/base/Vec3.h"

class AMapPresenter;
class APixelView;

// One map cell as its view sees it.
class APixelPresenter {
public:
    virtual ~APixelPresenter() = default;
    virtual void setView(APixelView* view) = 0;
    virtual void setPosition(engine::Vec3 position) = 0;
    virtual engine::Vec3 getPosition() = 0;
    virtual void setSuperPresenter(AMapPresenter* presenter) = 0;
};
