/*
 * Keeps the old picture and an elapsed time, and draws the picture over the window with an alpha
 * falling linearly with that time; holding a picture is itself the running state.
 */
#include "engine/scene/SceneFade.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void SceneFade::start(Texture2D* picture) {
    elapsed_ = 0.0f;
    picture_.reset(isEnabled() ? picture : nullptr);
}

void SceneFade::stop() {
    elapsed_ = 0.0f;
    picture_.reset();
}

void SceneFade::update(float dt) {
    if (!picture_)
        return;
    // A negative `dt` counts as zero, so opacity never climbs back.
    elapsed_ += std::max(dt, 0.0f);
    if (elapsed_ >= duration_)
        stop();
}

float SceneFade::getOpacity() const {
    // The duration can be set to 0 while a picture is still held, so this also guards the
    // division.
    if (!picture_ || duration_ <= 0.0f)
        return 0.0f;
    return std::clamp(1.0f - elapsed_ / duration_, 0.0f, 1.0f);
}

void SceneFade::draw(Renderer& renderer, const Size& window) const {
    // At 0.5 s of a 2 s fade, opacity 0.75 gives alpha 191.
    const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * getOpacity()));
    if (!picture_ || alpha == 0)
        return;
    const Rect source{0, 0, static_cast<float>(picture_->getPixelsWide()),
                      static_cast<float>(picture_->getPixelsHigh())};
    const Quad quad{{{0, 0}, {window.width, 0}, {window.width, window.height}, {0, window.height}}};
    renderer.drawTexturedQuad(*picture_, source, quad, {255, 255, 255, alpha});
}

} // namespace engine
