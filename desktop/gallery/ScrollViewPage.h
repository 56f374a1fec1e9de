#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
}

// The scroll view page: a clipped list of rows, longer than the view, that a vertical drag
// moves; it opens showing the first row at the top.
class ScrollViewPage : public engine::Node {
public:
    static constexpr int kRows = 24;
    static constexpr float kRowHeight = 360.0f; // design units

    static ScrollViewPage* create(const engine::Size& area);

    engine::ScrollView* getScrollView() const { return scroll_; }

protected:
    ScrollViewPage() = default;
    bool initWithArea(const engine::Size& area);

private:
    engine::Node* makeRow(int index, float width, float height) const;

    engine::ScrollView* scroll_ = nullptr; // a child
};
