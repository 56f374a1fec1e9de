#pragma once

#include "openings/Opening.h"

// `--map`: the world map in place of the first screen; its fights come back to it.
class MapOpening : public Opening {
public:
    bool open(const MapSceneFactory& maps) override;
};
