/*
 * Reads the window size once, when a director already exists.
 */
#include "toolkit/Base.h"

#include "engine/scene/Director.h"

Base::Base() {
    if (engine::Director* director = engine::Director::getInstanceIfAlive())
        size_ = director->getWinSize();
}
