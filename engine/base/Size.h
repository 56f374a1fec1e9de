#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// A width and a height: the content size of a node, the size of a window or a texture.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 toVec2() const { return {width, height}; }

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

} // namespace engine
