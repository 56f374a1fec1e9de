#pragma once

#include "engine/base/Size.h"

#include <memory>

namespace engine {
class Node;
}

// The display profile chosen at launch: the window size, the designed size of the art set,
// and the scale factor (designed size / kMaxDesignedWidth) that every screen applies to its
// lengths, offsets and font sizes, which are written in design units.
class UniResourcesHelper {
public:
    static constexpr float kMaxDesignedWidth = 3200.0f;

    // Made once at launch on the main thread; a later call sets the same object's values.
    static void init(float scale, const engine::Size& winSize, int designedSize);
    // None before launch.
    static UniResourcesHelper* getInstance();
    // Back to no profile, as before the launch. For the game session's set-up and tear-down.
    static void resetInstance();

    const engine::Size& getWinSize() const { return winSize_; }
    int getDesignedSize() const { return designedSize_; }
    float getScale() const { return scale_; }
    float scaleValue(float v) const { return v * scale_; }

    // Scales a widget tree loaded at design size: each node's position and content size,
    // once per node, down through all its children.
    void scaleWidget(engine::Node* node) const { scaleWidget(node, 0); }
    void scaleWidget(engine::Node* node, int depth) const;

private:
    UniResourcesHelper(float scale, const engine::Size& winSize, int designedSize)
        : scale_(scale), winSize_(winSize), designedSize_(designedSize) {}

    static std::unique_ptr<UniResourcesHelper>& instance();

    float scale_;
    engine::Size winSize_;
    int designedSize_;
};
