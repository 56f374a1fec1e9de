#pragma once

#include "resources/PointObject.h"

#include <rapidjson/document.h>

#include <string>

// One object placed on the map: where it stands, which map template it is, and the
// description and level id that replace the template's.
class CommonObject {
public:
    CommonObject() = default;
    // A value that is not an object gives an object at (0, 0, 0) with empty strings.
    explicit CommonObject(const rapidjson::Value& value);
    // "x", "y", "z", "id", "description", "level_id", in that order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    PointObject point;
    std::string id;
    std::string description;
    std::string levelId;
};
