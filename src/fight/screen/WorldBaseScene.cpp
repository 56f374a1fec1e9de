#include "fight/screen/WorldBaseScene.h"

#include "fight/core/ABasePresenter.h"
#include "fight/sprites/B2BaseSprite.h"

#include "base/GameAssert.h"
#include "data/BaseDef.h"
#include "engine/base/Log.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

#include <cassert>

bool WorldBaseScene::init() {
    if (!BaseLayer::init())
        return false;
    createLayers();
    return true;
}

void WorldBaseScene::createLayers() {
    for (const char* name : {kBackLayer, kGameLayer, kFrontLayer, kPopupLayer, kDebugLayer})
        createLayer({0.0f, 0.0f}, name);
}

void WorldBaseScene::createLayer(engine::Vec2 position, const std::string& name) {
    if (layers_.count(name))
        gameAssert("Duplicate layer %s in WorldBaseScene::createLayer", name.c_str());
    engine::Node* layer = engine::Node::create();
    layer->setPosition(position);
    layer->setName(name);
    engine::Node::addChild(layer, ++lastLayerOrder_);
    layers_.emplace(name, layer);
}

engine::Node* WorldBaseScene::getLayer(const std::string& name) const {
    const auto it = layers_.find(name);
    if (it == layers_.end()) {
        gameAssert("No layer %s in WorldBaseScene::getLayer", name.c_str());
        // A layer name comes from the data files: say once per name why nothing shows.
        engine::logOnce(engine::LogLevel::Warning,
                        "fight screen: no layer \"%s\"; what goes there is not shown", name.c_str());
        return nullptr;
    }
    return it->second;
}

void WorldBaseScene::addNode(engine::Node* node, std::string layerName) {
    if (!node)
        return;
    if (engine::Node* layer = getLayer(layerName))
        layer->addChild(node);
}

AB2BaseSprite* WorldBaseScene::createSprite(BaseDef* def) {
    assert(def);
    if (!def)
        return nullptr;
    // The body gives this reference up when it takes its picture off the screen.
    auto* sprite = new B2BaseSprite(def);
    addNode(sprite, def->layer);
    return sprite;
}

void WorldBaseScene::addChild(engine::Node*) {
    engine::logOnce(engine::LogLevel::Warning,
                    "fight screen: a node added to the screen itself is dropped; nodes go into a layer");
}

void WorldBaseScene::addChild(engine::Node* child, int) {
    addChild(child);
}

void WorldBaseScene::listenTouches(engine::Node* node) {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        touchesBegan(touches, event);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        touchesMoved(touches, event);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        touchesEnded(touches, event);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        touchesCancelled(touches, event);
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                 node);
}

void WorldBaseScene::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (touchHandler_)
        touchHandler_->onTouchesBegan(touches, event);
}

void WorldBaseScene::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (touchHandler_)
        touchHandler_->onTouchesMoved(touches, event);
}

void WorldBaseScene::touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (touchHandler_)
        touchHandler_->onTouchesEnded(touches, event);
}

void WorldBaseScene::touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    if (touchHandler_)
        touchHandler_->onTouchesCancelled(touches, event);
}
