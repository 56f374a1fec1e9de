#pragma once

#include "base/PictureProfile.h"

#include "fight/core/ABaseView.h"
#include "fight/screen/BaseLayer.h"

#include "engine/base/Vec2.h"

#include <map>
#include <string>
#include <vector>

class ABasePresenter;

namespace engine {
class Event;
class Touch;
} // namespace engine

// The drawing half of a fight screen: five named layers drawn in a fixed order, body sprites
// and other nodes put into them, and the player's touches handed to a touch handler.
//
// Everything on the screen lives in a layer: adding a child to the screen itself does
// nothing (and says so once in the log).
class WorldBaseScene : public BaseLayer, public virtual ABaseView {
public:
    // The layers, in drawing order.
    static constexpr const char* kBackLayer = "back_layer";
    static constexpr const char* kGameLayer = "game_layer";
    static constexpr const char* kFrontLayer = "front_layer";
    static constexpr const char* kPopupLayer = "popup_layer";
    static constexpr const char* kDebugLayer = "debug_layer";

    // The layer of that name; none (and an assertion) when there is none.
    engine::Node* getLayer(const std::string& name) const;

    // ABaseView. A node for a layer that does not exist is not added.
    void addNode(engine::Node* node, std::string layerName) override;
    // A body sprite of the definition in the definition's layer.
    AB2BaseSprite* createSprite(BaseDef* def) override;

    // Content goes into a layer, never onto the screen itself.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int localZOrder) override;
    using engine::Node::addChild;

    // Hands every touch that reaches `node`'s place in the scene graph to the touch handler.
    void listenTouches(engine::Node* node);
    void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void touchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    ABasePresenter* getTouchHandler() const { return touchHandler_; }
    // Where the bodies' pictures come from: the display profile's own unless the screen draws
    // its arena at another size.
    const PictureProfile& getPictureProfile() const { return pictures_; }

protected:
    WorldBaseScene() = default;
    // The layer's own initialisation, then the five layers.
    bool init() override;

    void createLayers();
    // A layer drawn over every earlier one. A second layer of a name already used is a child
    // of the screen all the same, but the first keeps the name.
    void createLayer(engine::Vec2 position, const std::string& name);

    // The presenter as a touch handler; not owned (the derived screen owns the presenter);
    // none until the derived screen sets it.
    ABasePresenter* touchHandler_ = nullptr;
    PictureProfile pictures_;

private:
    // Children of the screen, owned by the node tree.
    std::map<std::string, engine::Node*> layers_;
    int lastLayerOrder_ = -1;
};
