#pragma once

#include "data/ResDef.h"
#include "resources/LevelState.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// The result of one attempt at a level.
class AttemptResultObject {
public:
    AttemptResultObject() = default;
    AttemptResultObject(std::string levelName, int32_t levelScore, ResDef levelReward, LevelState levelState)
        : name(std::move(levelName)), score(levelScore), reward(levelReward), state(levelState) {}
    // Reads {"name", "score", "reward": {"coins", "jewels"}, "state"}; each member optional,
    // so {} reads as the default result.
    explicit AttemptResultObject(const rapidjson::Value& value);
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    bool operator==(const AttemptResultObject&) const = default;

    std::string name;
    int32_t score = -1;
    ResDef reward;
    LevelState state = LevelState::Undef;
};

// 1 when a scores more than b, -1 when less, 0 when equal.
int compareAttemptResultObject(const AttemptResultObject& a, const AttemptResultObject& b);
