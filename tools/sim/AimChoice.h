#pragma once

#include <optional>
#include <string>

// How the simulator aims: at the lowest enemy (`LowestEnemyAim`), at a random angle, or the
// best of N sampled angles, each candidate turn played on a copy of the fight.
struct AimChoice {
    enum class Kind { LowestEnemy, RandomAngle, BestOfSampled };
    static constexpr int kDefaultSamples = 4;
    static constexpr int kMaxSamples = 64;

    Kind kind = Kind::LowestEnemy;
    int samples = kDefaultSamples; // for BestOfSampled

    // "lowest", "random", "best" or "best:N".
    static std::optional<AimChoice> parse(const std::string& text);
    std::string name() const;
};
