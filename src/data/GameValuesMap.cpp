#include "data/GameValuesMap.h"

void GameValuesMap::add(std::string_view name, const GameValue& value) {
    values_.try_emplace(name, value);
}

void GameValuesMap::substract(const GameValuesMap& other) {
    for (const auto& [kind, o] : other.values_) {
        auto [it, inserted] = values_.try_emplace(kind, GameValue::kUndefGameValue);
        GameValue& t = it->second;
        // No guard against a zero multiplier: IEEE division gives infinity, which the data
        // should never ask for and which `sumPositive` then reports honestly.
        t = GameValue{t.summand - o.summand, t.multiplier / o.multiplier};
    }
}

float GameValuesMap::sumPositive() const {
    float total = 0.0f;
    for (const auto& [kind, value] : values_) {
        float amount = value.summand * value.multiplier;
        if (amount > 0.0f) // NaN fails this test too
            total += amount;
    }
    return total;
}

GameValue GameValuesMap::get(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? GameValue::kUndefGameValue : it->second;
}
