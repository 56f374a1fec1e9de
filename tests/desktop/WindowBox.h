#pragma once

// Where nodes land in the window, for the tests that check what a screen puts on it.

#include "engine/scene/Node.h"

#include <algorithm>
#include <ostream>

namespace windowtest {

// A rectangle of window pixels.
struct Box {
    float left, bottom, right, top;

    bool contains(const Box& other, float slack) const {
        return other.left >= left - slack && other.right <= right + slack && other.bottom >= bottom - slack &&
               other.top <= top + slack;
    }
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// Where a node's content rectangle lands in the window.
inline Box windowBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::AffineTransform toWorld = node->getNodeToWorldTransform();
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0),
                                      engine::Vec2(0, size.height), engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = toWorld.apply(corner);
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
               std::max(box.top, p.y)};
    }
    return box;
}

} // namespace windowtest
