#pragma once

namespace engine {

// The bit sizes an application asks of its drawing surface. The window backend reads them
// when it makes the surface; a headless run ignores them.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;

    constexpr bool operator==(const GLContextAttrs&) const = default;
};

} // namespace engine
