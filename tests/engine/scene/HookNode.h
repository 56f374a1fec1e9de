#pragma once

#include "engine/scene/Node.h"

#include <functional>

// A node whose life handlers also run test code, where a game's node does its own work: after
// entering, before leaving. Shows what the scene graph does when a handler adds or removes
// nodes while a walk is under way.
class HookNode : public engine::Node {
public:
    using Hook = std::function<void(HookNode&)>;

    static HookNode* create() {
        auto* node = new HookNode();
        node->autorelease();
        return node;
    }

    void onEnter() override {
        Node::onEnter();
        if (enterHook)
            enterHook(*this);
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        if (transitionHook)
            transitionHook(*this);
    }
    void onExit() override {
        if (exitHook)
            exitHook(*this);
        Node::onExit();
    }
    void cleanup() override {
        if (cleanupHook)
            cleanupHook(*this);
        Node::cleanup();
    }
    void update(float) override {
        ++updates;
        if (updateHook)
            updateHook(*this);
    }

    Hook enterHook;
    Hook transitionHook;
    Hook exitHook;
    Hook cleanupHook;
    Hook updateHook;
    int updates = 0;
};
