#pragma once

#include "data/Props.h"

#include <map>
#include <memory>
#include <optional>

// The properties of a definition level by level, and the level its user plays it at.
// Lookups match a level exactly (never the nearest one) and answer stub properties otherwise.
// The table itself never changes once made: the definitions a template makes share its one
// table (a copy shares it too), and `addProps` gives this definition a table of its own first.
class BaseUpdatableDef {
public:
    using Table = std::map<float, Props>;

    BaseUpdatableDef() = default;
    explicit BaseUpdatableDef(Table table) : table_(std::make_shared<const Table>(std::move(table))) {}
    // Shares a table made once (null reads as an empty one).
    explicit BaseUpdatableDef(std::shared_ptr<const Table> table) : table_(std::move(table)) {}

    // Replaces whatever was stored under `level`.
    void addProps(float level, Props props);
    // The properties of the current level; stub properties while the level is unset.
    Props getProps() const;
    Props getPropsForLevel(float level) const;

    void setCurrentLevel(float level) { currentLevel_ = level; }
    void resetCurrentLevel() { currentLevel_.reset(); }
    std::optional<float> getCurrentLevel() const { return currentLevel_; }

    const Table& getTable() const;
    bool empty() const { return !table_ || table_->empty(); }

private:
    // Unset until the user of the definition picks a level; an unset level matches nothing.
    std::optional<float> currentLevel_;
    std::shared_ptr<const Table> table_; // shared, never changed in place; null: empty
};
