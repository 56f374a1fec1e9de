/*
 * Makes a window-sized root node whose position is its bottom-left corner, while scaling and
 * rotation turn about its middle.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return autoreleasedIfInitialised(scene, scene->init());
}

bool Scene::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
