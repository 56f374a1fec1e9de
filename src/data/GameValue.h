#pragma once

// One stat value of one kind: the amount it stands for is summand x multiplier. Damage and
// armour of a kind are both given this way, so armour takes off summand and divides multiplier.
struct GameValue {
    static constexpr float kUndefSummand = 0.0f;
    static constexpr float kUndefMultiplier = 1.0f;
    static const GameValue kUndefGameValue;

    float summand = kUndefSummand;
    float multiplier = kUndefMultiplier;

    constexpr GameValue() = default;
    constexpr GameValue(float summand_, float multiplier_) : summand(summand_), multiplier(multiplier_) {}

    // Exact comparison: values are data, never the result of long arithmetic.
    constexpr bool operator==(const GameValue&) const = default;
};

inline constexpr GameValue GameValue::kUndefGameValue{GameValue::kUndefSummand, GameValue::kUndefMultiplier};
