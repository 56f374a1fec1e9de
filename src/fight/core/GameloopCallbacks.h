#pragma once

// The hooks a concrete body implements; `GameBody` calls them from the turn machine's
// broadcasts and from `appear` / `disappear`.
class GameloopCallbacks {
public:
    virtual void onStartUpdate() = 0;
    virtual void onFinishUpdate() = 0;
    virtual void onStartTurn() = 0;
    virtual void onFinishTurn() = 0;
    virtual void onAppear() = 0;
    virtual void onDisappear() = 0;

protected:
    ~GameloopCallbacks() = default;
};
