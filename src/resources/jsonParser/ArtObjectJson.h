#pragma once

#include "data/ArtObject.h"
#include "data/BaseSpriteDef.h"
#include "resources/jsonParser/JsonRead.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jsonParser {

// One art object as written: anchor, offset, a picture "img" or animation "frames". Picture
// names that would leave the content folders are dropped.
class ArtObjectJson {
public:
    ArtObjectJson() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    ArtObjectJson(const ArtObjectJson&) = default;
    ArtObjectJson(ArtObjectJson&&) noexcept = default;
    ArtObjectJson& operator=(const ArtObjectJson&) = default;
    ArtObjectJson& operator=(ArtObjectJson&&) noexcept = default;
    virtual ~ArtObjectJson() = default;

    void parse(const JsonValue& value);
    // An animation when there is at least one frame (the picture is then dropped).
    ArtObject toArtObject() const;

    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{0.5f, 0.5f};
    std::string img;
    std::vector<std::string> frames;
};

// Art packs as written: pack name -> art name -> art object.
using ArtPackObjectJson = std::map<std::string, std::map<std::string, ArtObjectJson>>;

// Reads an "artPacks" object. Of two packs (or two art objects in a pack) of one name the
// first counts; a pack that is not an object is skipped.
void parseArtPacks(const JsonValue& value, ArtPackObjectJson& out);
// A sprite definition holding every art object of the packs.
std::unique_ptr<BaseSpriteDef> makeSpriteDef(const ArtPackObjectJson& packs);

} // namespace jsonParser
