#pragma once

// What the turn machine calls on every body of the world.
class AGameBody {
public:
    virtual void appear() = 0;
    virtual void disappear() = 0;
    virtual void update(float dt) = 0;
    virtual void startUpdate() = 0;
    virtual void finishUpdate() = 0;
    virtual void startTurn() = 0;
    virtual void finishTurn() = 0;

protected:
    ~AGameBody() = default;
};
