#pragma once

#include "engine/base/Vec2.h"

#include <array>

class BaseAction;

namespace engine {
class ImageView;
}

// The burst of particles a defeated creature or a won level leaves: each particle pops out,
// grows while appearing, flies along a parabola while spinning and shrinks while fading.
namespace JellyDrop {

// One particle's path: its start delay (s), its side (+1 right, -1 left), the bounds of its
// horizontal distance and its height, the last three in spreads.
struct Path {
    float delay;
    float side;
    float nearest;
    float farthest;
    float rise;
};
using Particles = std::array<engine::ImageView*, 4>;
using Paths = std::array<Path, 4>;

constexpr float kFlightTime = 0.75f;
constexpr float kFadeTime = 0.25f;

// The first two particles for count 2, all four otherwise, `spread` screen units wide, from
// `from` in their parent's space. Each draws its scale (0.15 to 0.5) and then its distance
// (whole numbers between the bounds).
BaseAction* burst(const Particles& particles, const Paths& paths, int count, float spread,
                  engine::Vec2 from = {});

// One particle after `delay`: prepared at once (hidden, at `from`, at half size) with its
// actions started from the states set before each, for the returned sequence to play.
BaseAction* drop(engine::ImageView* particle, float delay, float scale, float dx, float dy, float flightTime,
                 float fadeTime, engine::Vec2 from = {});

} // namespace JellyDrop
