/*
 * Builds properties that hold real data, hence isStub is false, and takes extra named values
 * afterwards.
 */
#include "data/Props.h"

Props::Props(GameValuesMap damage_, GameValuesMap armor_, int32_t healthPoints_,
             std::vector<SkillProgress> skills_, AdditionalProps additionalProps_, ResDef price_)
    : isStub(false), armor(std::move(armor_)), damage(std::move(damage_)), healthPoints(healthPoints_),
      price(price_), skills(std::move(skills_)), additionalProps(std::move(additionalProps_)) {}

void Props::addAdditionalProps(std::string_view name, float value) {
    // isStub is left alone: a stub given values remains a stub.
    additionalProps.try_emplace(name, value);
}
