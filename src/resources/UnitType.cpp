/*
 * Compares the name with each known spelling in turn, so a new kind needs a branch here.
 */
#include "resources/UnitType.h"

UnitType UnitTypeCoverter::ToType(const std::string& name) {
    if (name == "hero")
        return eHero;
    if (name == "level")
        return eLevel;
    if (name == "static")
        return eStatic;
    if (name == "loot")
        return eLoot;
    if (name == "property")
        return eProperty;
    return eUndef;
}
