#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "resources/Pixel.h"
#include "resources/UnitType.h"

#include <string>

// One map object as read from the map data: its kind, footprint in cells, the level it opens
// and the anchor of its main art. The grid and the map units are built from these.
class Unit : public Pixel {
public:
    Unit(float gridX, float gridY, float gridZ, std::unique_ptr<BaseSpriteDef> art, UnitType kind,
         std::string templateUid, std::string level, engine::Size footprint, engine::Vec2 artAnchor)
        : Pixel(gridX, gridY, gridZ, std::move(art)), levelId(std::move(level)) {
        init(kind, std::move(templateUid), footprint, artAnchor);
    }

    void init(UnitType kind, std::string templateUid, engine::Size footprint, engine::Vec2 artAnchor) {
        type = kind;
        templateId = std::move(templateUid);
        size = footprint;
        anchor = artAnchor;
    }

    std::string description;
    std::string title;
    std::string templateId;
    std::string levelId;
    UnitType type = eUndef;
    engine::Size size;
    engine::Vec2 anchor;
};
