/*
 * Keeps the screen's layers by name, puts nodes into them and passes touches on. `init` builds the
 * layers; after that `addNode` and `createSprite` find theirs through `getLayer`, whose null
 * answer for an unknown name means the node goes nowhere. Touches take another path: the listener
 * made by `listenTouches` receives them, `TouchesInNode` turns them into the node's own pixels,
 * and the `touches...` methods hand them to `touchHandler_`, which a derived screen has to set.
 */
#include "fight/screen/WorldBaseScene.h"

#include "fight/core/ABasePresenter.h"
#include "fight/sprites/B2BaseSprite.h"

#include "base/GameAssert.h"
#include "data/BaseDef.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

#include <cassert>

namespace {

// Touches as a node sees them: the fight's arena layers may be scaled and moved to fit the
// window, and the presenter works in the layers' pixels. The copies live as long as this.
class TouchesInNode {
public:
    // With a layer at scale 0.5 and position (100, 0), on a screen at the origin, a touch at (300,
    // 200) becomes ((300 - 100) / 0.5, 200 / 0.5) = (400, 400). The layer's place is read anew at
    // each event, so touches stay right when the arena is moved.
    TouchesInNode(const engine::Node* node, const std::vector<engine::Touch*>& touches) {
        if (!node || (node->getScaleX() == 1.0f && node->getScaleY() == 1.0f &&
                      node->getPosition() == engine::Vec2::ZERO)) {
            touches_ = touches;
            return;
        }
        for (const engine::Touch* touch : touches) {
            if (!touch)
                continue;
            // Built at the start point and then moved twice, so that the copy ends with the
            // original's previous and current locations; a single move would leave the start as
            // the previous one.
            auto* local =
                new engine::Touch(touch->getID(), node->convertToNodeSpace(touch->getStartLocation()));
            local->moveTo(node->convertToNodeSpace(touch->getPreviousLocation()));
            local->moveTo(node->convertToNodeSpace(touch->getLocation()));
            // The list takes its own reference before the one from `new` is given up; the other
            // way round the touch would be destroyed first.
            owned_.emplace_back(local);
            local->release();
            touches_.push_back(local);
        }
    }
    const std::vector<engine::Touch*>& touches() const { return touches_; }

private:
    std::vector<engine::RefPtr<engine::Touch>> owned_;
    std::vector<engine::Touch*> touches_;
};

} // namespace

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
    // Called on `engine::Node` by name, because this class's own `addChild` drops what it is
    // given. The orders run from 0 for the back layer to 4 for the debug layer.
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
    auto* sprite = new B2BaseSprite(def, pictures_);
    // The sprite is returned even when its layer does not exist; the body then has a picture that
    // is not on the screen.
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
    // The node is a layer of this screen, owned by it, so it outlives the listener.
    listener->onTouchesBegan = [this, node](const std::vector<engine::Touch*>& touches,
                                            engine::Event* event) {
        // The temporary lives until the handler returns, and converted touches go with it, so a
        // handler must not keep the pointers. The touch's id is what carries over from one event
        // to the next.
        touchesBegan(TouchesInNode(node, touches).touches(), event);
    };
    listener->onTouchesMoved = [this, node](const std::vector<engine::Touch*>& touches,
                                            engine::Event* event) {
        touchesMoved(TouchesInNode(node, touches).touches(), event);
    };
    listener->onTouchesEnded = [this, node](const std::vector<engine::Touch*>& touches,
                                            engine::Event* event) {
        touchesEnded(TouchesInNode(node, touches).touches(), event);
    };
    listener->onTouchesCancelled = [this, node](const std::vector<engine::Touch*>& touches,
                                                engine::Event* event) {
        touchesCancelled(TouchesInNode(node, touches).touches(), event);
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                 node);
}

void WorldBaseScene::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    // Without a handler the touch is dropped, as happens while a derived screen is still starting
    // or already closing.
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
