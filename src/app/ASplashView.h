#pragma once

// What the splash presenter asks of its screen: leave for the world map, or for the tutorial
// fight.
class ASplashView {
public:
    virtual void gotoMap() = 0;
    virtual void gotoTutorial() = 0;

protected:
    ~ASplashView() = default;
};
