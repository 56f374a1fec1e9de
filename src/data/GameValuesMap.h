#pragma once

#include "data/GameValue.h"
#include "data/NamedValues.h"

#include <string>
#include <string_view>

// Stat values by kind name (a damage kind and the armour against it share the name).
// One hit deals `sumPositive()` of a copy of the attacker's damage after `substract` of the
// target's armour.
class GameValuesMap {
public:
    // By kind name, in name order (the order sums are taken in).
    using Values = NamedValues<GameValue>;

    GameValuesMap() = default;
    explicit GameValuesMap(Values values) : values_(std::move(values)) {}

    // Keeps the value already held under `name`, if any.
    void add(std::string_view name, const GameValue& value);
    // For each kind of `other`: (t.summand - o.summand, t.multiplier / o.multiplier), where a
    // kind this map lacks counts as the neutral value and is inserted.
    void substract(const GameValuesMap& other);
    // The total of every kind whose amount (summand x multiplier) is above zero.
    float sumPositive() const;

    // The value of a kind, or the neutral value when the kind is absent.
    GameValue get(const std::string& name) const;
    bool contains(const std::string& name) const { return values_.count(name) != 0; }
    void reserve(std::size_t count) { values_.reserve(count); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    const Values& getValues() const { return values_; }

    bool operator==(const GameValuesMap&) const = default;

private:
    Values values_;
};
