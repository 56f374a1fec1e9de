#include "data/BaseUpdatableDef.h"

#include <cmath>

void BaseUpdatableDef::addProps(float level, Props props) {
    // NaN has no place in an ordered map: it would break the ordering every lookup relies on.
    if (std::isnan(level))
        return;
    table_.insert_or_assign(level, std::move(props));
}

Props BaseUpdatableDef::getProps() const {
    if (!currentLevel_)
        return Props();
    return getPropsForLevel(*currentLevel_);
}

Props BaseUpdatableDef::getPropsForLevel(float level) const {
    if (std::isnan(level))
        return Props();
    auto it = table_.find(level);
    return it == table_.end() ? Props() : it->second;
}
