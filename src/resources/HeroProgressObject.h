#pragma once

#include "resources/jsonParser/SkillProgressJson.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

// One hero the player owns, at the level it was upgraded to.
class HeroProgressObject {
public:
    HeroProgressObject() = default;
    HeroProgressObject(std::string heroUid, float heroLevel, float heroExp)
        : uid(std::move(heroUid)), level(heroLevel), exp(heroExp) {}
    // A value that is not an object gives a hero with an empty uid and zeros.
    explicit HeroProgressObject(const rapidjson::Value& value);

    // "uid", "level", "exp", "skills", in that order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;
    void setLevel(float value) { level = value; }

    std::vector<jsonParser::SkillProgressJson> skills;
    std::string uid;
    float level = 0.0f;
    float exp = 0.0f;
};
