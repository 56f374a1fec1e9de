#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <vector>

// A horizontal row that spaces its visible children evenly across its width, with the same
// gap before the first, between each two and after the last, all centred on half its height.
// The button row of the popups and the base of the map's top bar.
class ContainerWidget : public engine::Widget {
public:
    // Coloured the engine's blue; none when the widget's initialisation fails.
    static ContainerWidget* create();

    // Adds the node as a child, at the end of the row, and lays the row out again.
    void addNode(engine::Node* node);
    // Removes every child and forgets the row.
    void clear();

    void setContentSize(const engine::Size& size) override;
    // Places the visible nodes; hidden ones stay where they are and take no room.
    virtual void resize();

    // The summed width of the visible nodes.
    float getButtonsWidth() const;
    // The number of visible nodes.
    int getButtonsCount() const;
    // The tallest node, visible or not; 0 for an empty row.
    float getMaxButtonHeight() const;

    const std::vector<engine::RefPtr<engine::Node>>& getNodes() const { return nodes_; }

protected:
    ContainerWidget() = default;

    // The row in the order added. A node taken out of the tree by someone else stays here
    // (kept alive) until `clear`, so the row never holds a dangling node.
    std::vector<engine::RefPtr<engine::Node>> nodes_;
};
