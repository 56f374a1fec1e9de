#pragma once

#include "data/SpriteType.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// One element placed in the arena when a level starts: which template to create, of which
// kind, where and at which level.
class LevelObject {
public:
    LevelObject() = default;
    // Reads an element object; absent or mistyped members keep their defaults.
    explicit LevelObject(const rapidjson::Value& json);

    // The element object: "template", "type", "x", "y", "level", in that order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    std::string templateUid;
    // The kind as written in the file; `spriteType` is parsed from it.
    std::string type;
    SpriteType spriteType = SpriteType::Undef;
    float x = 0.0f;
    float y = 0.0f;
    int32_t level = 0;
};
