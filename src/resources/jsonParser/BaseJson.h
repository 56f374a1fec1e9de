#pragma once

#include "data/BaseDef.h"
#include "data/SpriteType.h"
#include "resources/jsonParser/ArtObjectJson.h"

#include <memory>
#include <string>

namespace jsonParser {

// The members every template has: identity, kind, layer and art.
class BaseJson {
public:
    BaseJson() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    BaseJson(const BaseJson&) = default;
    BaseJson(BaseJson&&) noexcept = default;
    BaseJson& operator=(const BaseJson&) = default;
    BaseJson& operator=(BaseJson&&) noexcept = default;
    virtual ~BaseJson() = default;

    void parse(const JsonValue& value);

    std::string uid;
    std::string name;
    SpriteType type = SpriteType::Undef;
    std::string subtype;
    std::string description;
    std::string layer;
    // The "artPacks" in the form definitions hold them, read once and shared by every
    // definition made of this template (and by copies of the template); null when the
    // template gives no pack.
    std::shared_ptr<const BaseSpriteDef::ArtPacks> artPacks;

protected:
    // uid, name, description and layer of a new definition.
    void fillIdentity(BaseDef& def) const;
    // A new sprite definition sharing the template's art.
    std::unique_ptr<BaseSpriteDef> makeSprite() const { return std::make_unique<BaseSpriteDef>(artPacks); }
};

} // namespace jsonParser
