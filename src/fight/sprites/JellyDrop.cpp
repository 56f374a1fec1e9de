#include "fight/sprites/JellyDrop.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/ParabolicMove.h"
#include "actions/StepActs.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/ui/ImageView.h"

#include <random>
#include <vector>

namespace {

// The drops' sizes and hops come from a source of their own: a decoration that drew from the
// engine's generator would move the fight's own draws (the creatures' idle waits) along, so the
// same touches would play another fight on screen than headless, and a replay would part ways.
std::minstd_rand& decorationSource() {
    static std::minstd_rand source(20261224u);
    return source;
}

float decorationReal(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(decorationSource());
}

int decorationInt(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(decorationSource());
}

} // namespace

namespace JellyDrop {

BaseAction* burst(const Particles& particles, const Paths& paths, int count, float spread,
                  engine::Vec2 from) {
    const std::size_t used = count == 2 ? 2 : particles.size();
    std::vector<BaseAction*> drops;
    for (std::size_t i = 0; i < used; ++i) {
        const Path& path = paths[i];
        const float scale = decorationReal(0.15f, 0.5f);
        const int low = static_cast<int>(path.nearest * spread);
        const int high = static_cast<int>(path.farthest * spread);
        const float dx = path.side * static_cast<float>(decorationInt(low, high));
        drops.push_back(
            drop(particles[i], path.delay, scale, dx, path.rise * spread, kFlightTime, kFadeTime, from));
    }
    return InfinitySpawnAnd::create(drops);
}

BaseAction* drop(engine::ImageView* particle, float delay, float scale, float dx, float dy, float flightTime,
                 float fadeTime, engine::Vec2 from) {
    particle->setVisible(false);
    particle->setPosition(from);
    particle->setScale(0.5f);
    // Each action starts from the state set just before it.
    particle->setOpacity(0);
    BaseAction* fadeIn = startedOn(particle, engine::FadeIn::create(fadeTime));
    particle->setScale(0.1f);
    BaseAction* grow = startedOn(particle, engine::ScaleTo::create(fadeTime, scale));
    particle->setOpacity(255);
    BaseAction* fadeOut = startedOn(particle, engine::FadeOut::create(fadeTime));
    particle->setScale(scale);
    BaseAction* shrink = startedOn(particle, engine::ScaleTo::create(fadeTime, 0.1f));
    particle->setRotation(0.0f);
    BaseAction* spin = startedOn(particle, engine::RotateTo::create(flightTime, -720.0f));
    BaseAction* hop = startedOn(particle, ParabolicMove::create(flightTime, engine::Vec2{dx, dy}));
    return InfinitySequence::create({
        getDelay(delay),
        StepActs::once([particle] { particle->setVisible(true); }),
        InfinitySpawnOr::create({
            hop,
            spin,
            InfinitySequence::create({
                InfinitySpawnAnd::create({fadeIn, grow}),
                getDelay(0.25f),
                InfinitySpawnAnd::create({fadeOut, shrink}),
            }),
        }),
    });
}

} // namespace JellyDrop
