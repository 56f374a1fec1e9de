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
    Unit(float gridX, float gridY, float gridZ, std::unique_ptr<BaseSpriteDef> art, UnitType unitType,
         std::string unitTemplateId, std::string unitLevelId, engine::Size cells, engine::Vec2 artAnchor)
        : Pixel(gridX, gridY, gridZ, std::move(art)), levelId(std::move(unitLevelId)) {
        init(unitType, std::move(unitTemplateId), cells, artAnchor);
    }

    void init(UnitType unitType, std::string unitTemplateId, engine::Size cells, engine::Vec2 artAnchor) {
        type = unitType;
        templateId = std::move(unitTemplateId);
        size = cells;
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
