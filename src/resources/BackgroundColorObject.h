#pragma once

#include <rapidjson/document.h>

#include <cstdint>

// The background colour of a map: "R", "G", "B", each an integer kept modulo 256.
class BackgroundColorObject {
public:
    BackgroundColorObject() = default;
    explicit BackgroundColorObject(const rapidjson::Value& value);
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
};
