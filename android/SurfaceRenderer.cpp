/*
 * Supplies the engine's headless renderer to the host.
 */
#include "host/jni/SurfaceRenderer.h"

#include "engine/render/headless/HeadlessRenderer.h"

// The size is ignored; the caller owns the result.
std::unique_ptr<engine::Renderer> makeSurfaceRenderer(const engine::Size&) {
    return std::make_unique<engine::HeadlessRenderer>();
}
