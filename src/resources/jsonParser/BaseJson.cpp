/*
 * Reads the members common to the templates in one pass over the JSON object, then copies the
 * identity part into new definitions. Absent or mistyped text members leave their fields as they
 * were.
 */
#include "resources/jsonParser/BaseJson.h"

#include <array>
#include <string_view>

namespace jsonParser {

void BaseJson::parse(const JsonValue& value) {
    // The order must match `kKeys`, since `readMembers` passes the index of the matched key.
    enum Key : std::size_t { kUid, kName, kDescription, kSubtype, kType, kLayer, kArtPacks };
    static constexpr std::array<std::string_view, 7> kKeys = {"uid",  "name",  "description", "subtype",
                                                              "type", "layer", "artPacks"};
    readMembers(value, kKeys, [this](std::size_t key, const JsonValue& member) {
        switch (key) {
        case kUid:
            readString(member, uid);
            break;
        case kName:
            readString(member, name);
            break;
        case kDescription:
            readString(member, description);
            break;
        case kSubtype:
            readString(member, subtype);
            break;
        case kType:
            if (member.IsString())
                type = SpriteTypeCoverter::ToType(stringOf(member));
            break;
        case kLayer:
            readString(member, layer);
            break;
        case kArtPacks:
            // Unlike the reads above, this assigns even when nothing usable was read, leaving
            // null.
            artPacks = readArtPacks(member);
            break;
        }
    });
}

void BaseJson::fillIdentity(BaseDef& def) const {
    def.description = description;
    def.uid = uid;
    def.name = name;
    def.layer = layer;
}

} // namespace jsonParser
