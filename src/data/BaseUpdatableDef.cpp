#include "data/BaseUpdatableDef.h"

#include <cmath>

void BaseUpdatableDef::addProps(float level, Props props) {
    // NaN has no place in an ordered map: it would break the ordering every lookup relies on.
    if (std::isnan(level))
        return;
    // The table may be shared with other definitions: change a copy of it.
    auto table = table_ ? std::make_shared<Table>(*table_) : std::make_shared<Table>();
    table->insert_or_assign(level, std::move(props));
    table_ = std::move(table);
}

Props BaseUpdatableDef::getProps() const {
    if (!currentLevel_)
        return Props();
    return getPropsForLevel(*currentLevel_);
}

Props BaseUpdatableDef::getPropsForLevel(float level) const {
    if (std::isnan(level) || !table_)
        return Props();
    auto it = table_->find(level);
    return it == table_->end() ? Props() : it->second;
}

const BaseUpdatableDef::Table& BaseUpdatableDef::getTable() const {
    static const Table kEmpty;
    return table_ ? *table_ : kEmpty;
}
