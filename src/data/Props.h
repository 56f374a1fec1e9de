#pragma once

#include "data/GameValuesMap.h"
#include "data/InlineVector.h"
#include "data/NamedValues.h"
#include "data/ResDef.h"
#include "data/SkillProgress.h"

#include <string>
#include <string_view>
#include <vector>

// The properties of one level of one definition. Always handed out by copy, so a reader can
// never change the table it came from. Stub properties (`isStub`) stand for a level that has
// no data: health points -1, a free price, nothing else.
struct Props {
    using AdditionalProps = NamedValues<float>;
    // In file order, duplicates kept; a level names one skill or two.
    using Skills = InlineVector<SkillProgress, 1>;

    bool isStub = true;
    GameValuesMap armor;
    GameValuesMap damage;
    int32_t healthPoints = -1;
    ResDef price;
    Skills skills;
    AdditionalProps additionalProps;

    Props() = default;
    explicit Props(bool stub) : isStub(stub) {}
    // Note the order: damage first, armour second.
    Props(GameValuesMap damage_, GameValuesMap armor_, int32_t healthPoints_,
          std::vector<SkillProgress> skills_, AdditionalProps additionalProps_, ResDef price_);

    // Keeps the value already held under `name`, if any.
    void addAdditionalProps(std::string_view name, float value);
    AdditionalProps getAdditionalProps() const { return additionalProps; }

    bool operator==(const Props&) const = default;
};
