#include "resources/jsonParser/BaseJson.h"

namespace jsonParser {

void BaseJson::parse(const JsonValue& value) {
    readString(value, "uid", uid);
    readString(value, "name", name);
    readString(value, "description", description);
    readString(value, "subtype", subtype);
    std::string typeName;
    if (readString(value, "type", typeName))
        type = SpriteTypeCoverter::ToType(typeName);
    readString(value, "layer", layer);
    if (const JsonValue* packs = findMember(value, "artPacks"))
        artPacks = readArtPacks(*packs);
}

void BaseJson::fillIdentity(BaseDef& def) const {
    def.description = description;
    def.uid = uid;
    def.name = name;
    def.layer = layer;
}

} // namespace jsonParser
