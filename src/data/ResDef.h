#pragma once

// An amount of the two currencies: a price or a reward.
struct ResDef {
    float coins = 0.0f;
    float jewels = 0.0f;

    constexpr ResDef() = default;
    constexpr ResDef(float coins_, float jewels_) : coins(coins_), jewels(jewels_) {}

    constexpr bool operator==(const ResDef&) const = default;
};
