#pragma once

#include "data/BaseProgress.h"

// A skill template named by uid and the level at which its owner uses it.
struct SkillProgress : BaseProgress {
    SkillProgress() = default;
    SkillProgress(std::string uid_, float level_) : BaseProgress(std::move(uid_), level_) {}
};
