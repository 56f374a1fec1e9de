#pragma once

#include <rapidjson/document.h>

// A grid position of the map file: "x", "y", "z", each optional.
class PointObject {
public:
    PointObject() = default;
    explicit PointObject(const rapidjson::Value& value);
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
