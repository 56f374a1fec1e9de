#pragma once

#include "data/Props.h"

#include <map>
#include <optional>

// The properties of a definition level by level, and the level its user plays it at.
// Lookups match a level exactly (never the nearest one) and answer stub properties otherwise.
class BaseUpdatableDef {
public:
    using Table = std::map<float, Props>;

    BaseUpdatableDef() = default;
    explicit BaseUpdatableDef(Table table) : table_(std::move(table)) {}

    // Replaces whatever was stored under `level`.
    void addProps(float level, Props props);
    // The properties of the current level; stub properties while the level is unset.
    Props getProps() const;
    Props getPropsForLevel(float level) const;

    void setCurrentLevel(float level) { currentLevel_ = level; }
    void resetCurrentLevel() { currentLevel_.reset(); }
    std::optional<float> getCurrentLevel() const { return currentLevel_; }

    const Table& getTable() const { return table_; }
    bool empty() const { return table_.empty(); }

private:
    // Unset until the user of the definition picks a level; an unset level matches nothing.
    std::optional<float> currentLevel_;
    Table table_;
};
