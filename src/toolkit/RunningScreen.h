#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The screen of type `T` the running scene shows (a screen is a child of its engine scene),
// or none: no director, no running scene, or a screen of another type.
//
//     if (auto* fight = runningScreen<WorldPlayScene>()) ...
template <class T> T* runningScreen() {
    engine::Director* director = engine::Director::getInstanceIfAlive();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene)
        return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* screen = dynamic_cast<T*>(child))
            return screen;
    return nullptr;
}
