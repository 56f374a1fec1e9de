#pragma once

#include "engine/scene/Action.h"

#include <cstdint>

namespace engine {

// Fades the target's opacity from the value it has when the action starts to a given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    bool initWithDuration(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    // Eases that overshoot may pass t outside [0, 1]; the opacity stays within 0..255.
    void update(float t) override;

protected:
    FadeTo() = default;

    std::uint8_t toOpacity_ = 0;
    std::uint8_t fromOpacity_ = 0;
};

// Fades to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;

protected:
    FadeIn() = default;
};

// Fades to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    FadeTo* reverse() const override;

protected:
    FadeOut() = default;
};

} // namespace engine
