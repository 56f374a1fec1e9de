/*
 * Fills a definition's named sub-definitions and its physics setup, taking ownership of what is
 * passed in.
 */
#include "data/BaseDef.h"

void BaseDef::addSubDef(const std::string& subName, std::unique_ptr<BaseDef> def) {
    subDefs.insert_or_assign(subName, std::move(def));
}

void BaseDef::addSubDefs(std::map<std::string, std::unique_ptr<BaseDef>> defs) {
    // try_emplace leaves def untouched when the name exists; the rejected entry is then destroyed
    // with the by-value map.
    for (auto& [subName, def] : defs)
        subDefs.try_emplace(subName, std::move(def));
}

void BaseDef::initShape(SpriteType type, int32_t subtypeValue, std::unique_ptr<BaseBox2dDef> shape,
                        uint16_t category, uint16_t mask, bool sensor) {
    spriteType = type;
    subtype = subtypeValue;
    box2dDef = std::move(shape);
    // The shape must not be null: it is used unchecked from here on.
    box2dDef->setBits(category, mask);
    box2dDef->setSensor(sensor);
}
