#pragma once

#include "data/SkillProgress.h"
#include "resources/jsonParser/JsonRead.h"

#include <string>

namespace jsonParser {

// A skill at a level as written: {"uid": string, "level": number}. Also the record of a
// hero's skills in the player's progress, hence the writer.
class SkillProgressJson {
public:
    SkillProgressJson() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    SkillProgressJson(const SkillProgressJson&) = default;
    SkillProgressJson(SkillProgressJson&&) noexcept = default;
    SkillProgressJson& operator=(const SkillProgressJson&) = default;
    SkillProgressJson& operator=(SkillProgressJson&&) noexcept = default;
    virtual ~SkillProgressJson() = default;

    // A value that is not an object leaves the defaults.
    void parse(const JsonValue& value);
    // {"uid", "level"} in that order.
    JsonValue toJson(rapidjson::Document::AllocatorType& allocator) const;
    SkillProgress toSkillProgress() const { return {uid, level}; }

    std::string uid;
    float level = 0.0f;
};

} // namespace jsonParser
