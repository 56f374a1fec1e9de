/*
 * Reads a map template and makes map objects from it. The record is itself the map of art packs,
 * so it passes itself to parseArtPacks when reading and to makeSpriteDef when creating.
 */
#include "resources/jsonParser/UnitObject.h"

namespace jsonParser {

// A second element read into the same record replaces the texts, type and size it gives, but a
// pack already held stays, since parseArtPacks doesn't replace one.
void UnitObject::parse(const JsonValue& value) {
    if (const auto* packs = findMember(value, "artPacks"))
        parseArtPacks(*packs, *this);
    readString(value, "level_id", levelId);
    readString(value, "uid", uid);
    readString(value, "description", description);
    readString(value, "title", title);
    std::string typeName;
    if (readString(value, "type", typeName))
        type = UnitTypeCoverter::ToType(typeName);
    if (const auto* footprint = findMember(value, "size"); footprint && footprint->IsObject()) {
        readFloat(*footprint, "width", size.width);
        readFloat(*footprint, "height", size.height);
    }
}

// The result points into this record, so it must not be used after the record or that entry is
// gone.
const ArtObjectJson* UnitObject::getMainArtObject() const {
    auto pack = find("map");
    if (pack == end())
        return nullptr;
    auto art = pack->second.find("main");
    return art == pack->second.end() ? nullptr : &art->second;
}

std::unique_ptr<Unit> UnitObject::create() const {
    std::unique_ptr<BaseSpriteDef> spriteDef = makeSpriteDef(*this);
    const ArtObjectJson* main = getMainArtObject();
    if (!main)
        return nullptr;
    // The anchor is that of the main art object alone, whatever the other art objects say.
    auto unit = std::make_unique<Unit>(0.0f, 0.0f, 0.0f, std::move(spriteDef), type, uid, levelId, size,
                                       main->toArtObject().getAnchor());
    unit->title = title;
    unit->description = description;
    return unit;
}

} // namespace jsonParser
