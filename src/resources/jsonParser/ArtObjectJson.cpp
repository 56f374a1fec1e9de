/*
 * Turns an "artPacks" object into records, and the records into a sprite definition. parseArtPacks
 * fills a map of packs, calling ArtObjectJson::parse for each art object; makeSpriteDef later
 * walks that map and converts each record with toArtObject. Until then a record is plain data that
 * can be copied or moved freely.
 */
#include "resources/jsonParser/ArtObjectJson.h"

#include "resources/ContentName.h"

namespace jsonParser {

void ArtObjectJson::parse(const JsonValue& value) {
    readVec2(value, "anchor", anchor);
    readVec2(value, "offset", offset);
    readContentName(value, "img", img);
    const JsonValue* list = findMember(value, "frames");
    if (list != nullptr && list->IsArray()) {
        frames.reserve(frames.size() + list->Size());
        for (const JsonValue& frame : list->GetArray()) {
            if (!frame.IsString())
                continue;
            // A refused name leaves no gap: of three names with the second refused, the animation
            // has two frames.
            std::string name = stringOf(frame);
            if (isSafeContentName(name))
                frames.push_back(std::move(name));
        }
    }
}

ArtObject ArtObjectJson::toArtObject() const {
    if (!frames.empty())
        return ArtObject(anchor, offset, frames);
    return ArtObject(anchor, offset, img);
}

void parseArtPacks(const JsonValue& value, ArtPackObjectJson& out) {
    if (!value.IsObject())
        return;
    for (const auto& pack : value.GetObject()) {
        if (!pack.value.IsObject())
            continue;
        std::string packName = stringOf(pack.name);
        // The name is claimed before the art is read, so even an empty pack makes a later pack of
        // that name be skipped whole; the two are not merged.
        auto [it, inserted] = out.try_emplace(std::move(packName));
        if (!inserted)
            continue;
        for (const auto& art : pack.value.GetObject()) {
            ArtObjectJson record;
            record.parse(art.value); // a value that is not an object keeps every default
            it->second.try_emplace(stringOf(art.name), std::move(record));
        }
    }
}

std::unique_ptr<BaseSpriteDef> makeSpriteDef(const ArtPackObjectJson& packs) {
    auto sprite = std::make_unique<BaseSpriteDef>();
    for (const auto& [packName, pack] : packs) {
        for (const auto& [artName, art] : pack)
            sprite->addArtObject(packName, artName, art.toArtObject());
    }
    return sprite;
}

} // namespace jsonParser
