#pragma once

#include <string>

// A named thing (a skill, a hero, a loot item) at a level.
struct BaseProgress {
    std::string uid;
    float level = 0.0f;

    BaseProgress() = default;
    BaseProgress(std::string uid_, float level_) : uid(std::move(uid_)), level(level_) {}

    bool operator==(const BaseProgress& o) const { return uid == o.uid && level == o.level; }
};
