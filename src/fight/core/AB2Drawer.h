#pragma once

class b2Draw;

// Debug drawing of the physics world.
class AB2Drawer {
public:
    virtual void drawDebugData() = 0;
    virtual void setDebugDraw(b2Draw* draw) = 0;

protected:
    ~AB2Drawer() = default;
};
