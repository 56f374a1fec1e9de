#pragma once

#include "engine/base/Size.h"
#include "engine/render/Renderer.h"

#include <memory>

// The renderer the game draws the host activity's surface with, made once a surface of this
// size exists, on the drawing thread. The program that links the bridges defines it, as it
// picks a backend: the library's (android/SurfaceRenderer.cpp) is the headless renderer, which
// draws nothing; a phone's build defines it as an `engine::Renderer` that draws into the
// activity's current OpenGL ES context, and nothing else in the library changes.
std::unique_ptr<engine::Renderer> makeSurfaceRenderer(const engine::Size& surface);
