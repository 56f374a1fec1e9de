#pragma once

#include "data/ArtObject.h"
#include "data/BaseSpriteDef.h"
#include "resources/jsonParser/JsonRead.h"

#include <map>
#include <memory>
#include <string>

namespace jsonParser {

// One art object as written: anchor, offset, a picture "img" or animation "frames" (an
// animation when there is at least one frame; the picture is then dropped). Picture names
// that would leave the content folders are dropped.
class ArtObjectJson {
public:
    void parse(const JsonValue& value);
    const ArtObject& toArtObject() const { return art; }

    ArtObject art;
};

// Reads one art object as ArtObjectJson does, into `art` (a default one).
void readArtObject(const JsonValue& value, ArtObject& art);

// Art packs as written: pack name -> art name -> art object.
using ArtPackObjectJson = std::map<std::string, std::map<std::string, ArtObjectJson>>;

// Reads an "artPacks" object. Of two packs (or two art objects in a pack) of one name the
// first counts; a pack that is not an object is skipped.
void parseArtPacks(const JsonValue& value, ArtPackObjectJson& out);
// A sprite definition holding every art object of the packs.
std::unique_ptr<BaseSpriteDef> makeSpriteDef(const ArtPackObjectJson& packs);
// The art objects of an "artPacks" object read as `parseArtPacks` reads them, in the form a
// sprite definition holds them (packs left without art objects are dropped), read once for
// every definition made of one template; null when the value gives no pack at all.
std::shared_ptr<const BaseSpriteDef::ArtPacks> readArtPacks(const JsonValue& value);

} // namespace jsonParser
