#pragma once

#include "toolkit/Base.h"

#include "engine/scene/Layer.h"

// The base of the fight screen: a plain full-window layer that knows the window size.
class BaseLayer : public engine::Layer, public Base {
protected:
    BaseLayer() = default;
};
