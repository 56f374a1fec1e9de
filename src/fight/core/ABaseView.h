#pragma once

#include <string>

class AB2BaseSprite;
class BaseDef;

namespace engine {
class Node;
}

// The fight screen as its presenter sees it: named layers and body sprites.
class ABaseView {
public:
    // Puts a node into the named layer of the screen.
    virtual void addNode(engine::Node* node, std::string layerName) = 0;
    // Creates the body sprite for a definition, placed in the definition's layer.
    virtual AB2BaseSprite* createSprite(BaseDef* def) = 0;

protected:
    ~ABaseView() = default;
};
