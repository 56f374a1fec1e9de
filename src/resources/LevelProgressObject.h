#pragma once

#include "resources/AttemptResultObject.h"
#include "resources/LevelState.h"

#include <rapidjson/document.h>

#include <cstdint>

// The player's progress on one level: its state, how often it was tried, and the previous
// and best results.
class LevelProgressObject {
public:
    // The progress of a level never played.
    static const LevelProgressObject kNull;

    LevelProgressObject() = default;
    explicit LevelProgressObject(const rapidjson::Value& value);
    virtual ~LevelProgressObject() = default;

    // The number the next attempt gets; attempts only grow, so the count stops at its largest
    // value instead of wrapping.
    int32_t nextAttempt() const;
    void countAttempt() { attempts = nextAttempt(); }

    // "attempts", "prevRes", "bestRes", "state", in that order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    LevelState state = LevelState::Undef;
    int32_t attempts = 0;
    AttemptResultObject prevRes;
    AttemptResultObject bestRes;
};
