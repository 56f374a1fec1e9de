/*
 * Turns the text of an aim option into a choice and back.
 */
#include "sim/AimChoice.h"

#include "options/NumberOption.h"

std::optional<AimChoice> AimChoice::parse(const std::string& text) {
    if (text == "lowest")
        return AimChoice{Kind::LowestEnemy, kDefaultSamples};
    if (text == "random")
        return AimChoice{Kind::RandomAngle, kDefaultSamples};
    if (text == "best")
        return AimChoice{Kind::BestOfSampled, kDefaultSamples};
    const std::string prefix = "best:";
    if (text.compare(0, prefix.size(), prefix) == 0) {
        // "best:8" gives 8 samples; a count that parseInt refuses ends in nullopt, not in the
        // default.
        const std::optional<int> n = NumberOption::parseInt(text.substr(prefix.size()), 1, kMaxSamples);
        if (n)
            return AimChoice{Kind::BestOfSampled, *n};
    }
    return std::nullopt;
}

std::string AimChoice::name() const {
    switch (kind) {
    case Kind::LowestEnemy:
        return "lowest";
    case Kind::RandomAngle:
        return "random";
    case Kind::BestOfSampled:
        // The count is written out even when it is the default, so "best" comes back as "best:4".
        return "best:" + std::to_string(samples);
    }
    return "?";
}
