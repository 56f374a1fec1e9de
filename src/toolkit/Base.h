#pragma once

#include "engine/base/Size.h"

// What every screen knows of the window: its size, read from the director when the screen
// is built and never updated afterwards; (0, 0) when there is no director yet.
class Base {
public:
    Base();

    const engine::Size& getSize() const { return size_; }

protected:
    engine::Size size_;
};
