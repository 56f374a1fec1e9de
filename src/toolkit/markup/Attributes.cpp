/*
 * Writes markup values onto a node as size, position, name or alignment. The alignment attributes
 * calculate from the current sizes of the node and its parent, so the node must be attached and
 * both sizes set before they are applied. The classes with an empty `apply` leave the node alone
 * and only carry a value for a tag to read.
 */
#include "toolkit/markup/Attributes.h"

#include "engine/scene/Node.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

void WidthAttribute::apply(Node* node) {
    node->setContentSize({getNumber(), node->getContentSize().height});
}

void HeightAttribute::apply(Node* node) {
    node->setContentSize({node->getContentSize().width, getNumber()});
}

void TopAttribute::apply(Node* node) {
    node->setPositionY(getNumber());
}

void LeftAttribute::apply(Node* node) {
    node->setPositionX(getNumber());
}

void ClassAttribute::apply(Node*) {}

void NameAttribute::apply(Node* node) {
    node->setName(getValue());
}

void HorizontalAllignAttribute::apply(Node* node) {
    const Node* parent = node->getParent();
    if (!parent)
        return;
    const float W = parent->getContentSize().width;
    const float w = node->getContentSize().width;
    // Values other than these three leave the node as it was. Both alignment attributes set the
    // whole anchor, so the one applied later decides it.
    const std::string& value = getValue();
    if (value == "center") {
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPositionX(W * 0.5f);
    } else if (value == "left") {
        node->setAnchorPoint({0.0f, 0.5f});
        node->setPositionX(0.0f);
    } else if (value == "right") {
        node->setAnchorPoint({0.0f, 0.5f});
        // With W = 300 and w = 100 the left edge goes to 200, so the box ends at the parent's
        // right edge.
        node->setPositionX(W - w);
    }
}

void VerticalAllignAttribute::apply(Node* node) {
    const Node* parent = node->getParent();
    if (!parent)
        return;
    const float H = parent->getContentSize().height;
    const float h = node->getContentSize().height;
    const std::string& value = getValue();
    // With H = 100 and h = 40 a node named "text" goes to 50 - 8 = 42, another node to 50.
    if (value == "center") {
        node->setAnchorPoint({0.5f, 0.5f});
        // A label's glyphs sit above its box's centre; lowering it a little centres the ink.
        node->setPositionY(node->getName() == "text" ? H * 0.5f - 0.2f * h : H * 0.5f);
    } else if (value == "top") {
        node->setAnchorPoint({0.5f, 1.0f});
        node->setPositionY(H - 0.5f * h);
    } else if (value == "bottom") {
        node->setAnchorPoint({0.5f, 0.0f});
        node->setPositionY(0.0f);
    }
}

void FaceAttribute::apply(Node*) {}

void SizeAttribute::apply(Node*) {}

void SrcAttribute::apply(Node*) {}

void ColorAttribute::apply(Node*) {}
