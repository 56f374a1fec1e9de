#pragma once

#include "fight/core/SSAnimatedSprite.h"

#include "data/BaseSpriteDef.h"

#include <functional>
#include <map>
#include <string>

class ActionWrapper;
class SSAnimate;

namespace engine {
class Node;
}

// The picture of a body, addressed by the names of its parts ("main", "idle", "spin" ...).
// The timed operations return their action already started on the part, for the caller's
// own sequences.
class ABaseSprite {
public:
    using Easing = std::function<float(float)>;

    virtual void setName(const std::string& name) = 0;
    virtual void visible(const std::string& part, bool visible) = 0;
    virtual void opacity(const std::string& part, float opacity) = 0;
    virtual void hideAll() = 0;
    virtual void loadSSAnimations(const BaseSpriteDef::ArtPack& pack) = 0;
    virtual void loadSSImages(const BaseSpriteDef::ArtPack& pack) = 0;
    // Plays a part's frame animation on the engine's action runner.
    virtual void runSSAnimation(const std::string& name, bool loop) = 0;
    // The part's frame animation, already started on the part, or none.
    virtual SSAnimate* getSSAnimation(const std::string& name) = 0;
    virtual SSAnimatedSprite getAniamtedSprite(const std::string& name) = 0;
    // Takes the picture off the screen.
    virtual void remove() = 0;
    virtual ActionWrapper* fadeIn(const std::string& part, float duration) = 0;
    virtual ActionWrapper* fadeOut(const std::string& part, float duration) = 0;
    virtual ActionWrapper* skewTo(const std::string& part, float duration, float x, float y,
                                  Easing easing) = 0;
    virtual ActionWrapper* scaleFromTo(const std::string& part, float duration, float from, float to,
                                       Easing easing) = 0;
    virtual ActionWrapper* translateTo(const std::string& part, float duration, float x, float y,
                                       Easing easing) = 0;
    virtual void forEachNode(engine::Node* node, std::function<void(engine::Node*)> function) = 0;

protected:
    ~ABaseSprite() = default;
};
