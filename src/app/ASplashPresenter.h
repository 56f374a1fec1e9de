#pragma once

// What the splash screen forwards to its presenter: the frame tick and the tap on the picture.
class ASplashPresenter {
public:
    virtual ~ASplashPresenter() = default;
    virtual void update(float dt) = 0;
    virtual void onClick() = 0;
};
