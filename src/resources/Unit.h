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
    Unit(float x, float y, float z, std::unique_ptr<BaseSpriteDef> spriteDef, UnitType type,
         std::string templateId, std::string levelId, engine::Size size, engine::Vec2 anchor)
        : Pixel(x, y, z, std::move(spriteDef)), levelId(std::move(levelId)) {
        init(type, std::move(templateId), size, anchor);
    }

    void init(UnitType type, std::string templateId, engine::Size size, engine::Vec2 anchor) {
        this->type = type;
        this->templateId = std::move(templateId);
        this->size = size;
        this->anchor = anchor;
    }

    std::string description;
    std::string title;
    std::string templateId;
    std::string levelId;
    UnitType type = eUndef;
    engine::Size size;
    engine::Vec2 anchor;
};
