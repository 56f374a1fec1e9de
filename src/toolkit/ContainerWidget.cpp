/*
 * Keeps a list of row nodes beside the widget's children and turns it into positions. Adding a
 * node or setting the content size runs the virtual `resize`, which measures the visible nodes and
 * places them from left to right. Showing, hiding or resizing a node triggers nothing here, so the
 * caller runs `resize` afterwards.
 */
#include "toolkit/ContainerWidget.h"

#include <algorithm>

ContainerWidget* ContainerWidget::create() {
    auto* widget = new ContainerWidget();
    if (!engine::autoreleasedIfInitialised(widget, widget->init()))
        return nullptr;
    widget->setColor({0, 0, 255});
    return widget;
}

void ContainerWidget::addNode(engine::Node* node) {
    if (!node)
        return;
    addChild(node);
    if (node->getParent() != this)
        return; // the engine refuses a node that already has a parent
    nodes_.emplace_back(node);
    resize();
}

void ContainerWidget::clear() {
    removeAllChildren();
    nodes_.clear();
}

void ContainerWidget::setContentSize(const engine::Size& size) {
    engine::Widget::setContentSize(size);
    resize();
}

void ContainerWidget::resize() {
    const engine::Size& size = getContentSize();
    // N visible nodes leave N + 1 gaps: two nodes of 200 in a width of 1000 give 600 / 3 = 200,
    // with centres at 300 and 700. With nothing visible the divisor is still 1.
    const float gap = (size.width - getButtonsWidth()) / static_cast<float>(getButtonsCount() + 1);
    float x = gap;
    for (const auto& node : nodes_) {
        if (!node->isVisible())
            continue;
        const float width = node->getContentSize().width;
        node->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        node->setPosition(x + 0.5f * width, 0.5f * size.height);
        x += gap + width;
    }
}

float ContainerWidget::getButtonsWidth() const {
    float width = 0.0f;
    for (const auto& node : nodes_)
        if (node->isVisible())
            width += node->getContentSize().width;
    return width;
}

int ContainerWidget::getButtonsCount() const {
    return static_cast<int>(
        std::count_if(nodes_.begin(), nodes_.end(), [](const auto& node) { return node->isVisible(); }));
}

float ContainerWidget::getMaxButtonHeight() const {
    float height = 0.0f;
    for (const auto& node : nodes_)
        height = std::max(height, node->getContentSize().height);
    return height;
}
