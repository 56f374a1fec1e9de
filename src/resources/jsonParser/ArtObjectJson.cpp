#include "resources/jsonParser/ArtObjectJson.h"

#include "resources/ContentName.h"

#include <string_view>

namespace jsonParser {

void ArtObjectJson::parse(const JsonValue& value) {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{0.5f, 0.5f};
    std::string img;
    readVec2(value, "anchor", anchor);
    readVec2(value, "offset", offset);
    readContentName(value, "img", img);
    art = ArtObject(anchor, offset, std::move(img));
    const JsonValue* list = findMember(value, "frames");
    if (list == nullptr || !list->IsArray())
        return;
    std::size_t count = 0, nameBytes = 0;
    for (const JsonValue& frame : list->GetArray()) {
        if (frame.IsString()) {
            ++count;
            nameBytes += frame.GetStringLength();
        }
    }
    art.reserveFrames(count, nameBytes);
    for (const JsonValue& frame : list->GetArray()) {
        if (!frame.IsString())
            continue;
        const std::string_view name(frame.GetString(), frame.GetStringLength());
        if (isSafeContentName(name)) // which also refuses a NUL byte
            art.addFrame(name);
    }
}

void parseArtPacks(const JsonValue& value, ArtPackObjectJson& out) {
    if (!value.IsObject())
        return;
    for (const auto& pack : value.GetObject()) {
        if (!pack.value.IsObject())
            continue;
        std::string packName = stringOf(pack.name);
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

std::shared_ptr<const BaseSpriteDef::ArtPacks> readArtPacks(const JsonValue& value) {
    if (!value.IsObject())
        return nullptr;
    auto packs = std::make_shared<BaseSpriteDef::ArtPacks>();
    bool anyPack = false;
    for (const auto& pack : value.GetObject()) {
        if (!pack.value.IsObject())
            continue;
        anyPack = true;
        auto [it, inserted] = packs->try_emplace(stringOf(pack.name));
        if (!inserted)
            continue;
        for (const auto& art : pack.value.GetObject()) {
            ArtObjectJson record;
            record.parse(art.value); // a value that is not an object keeps every default
            it->second.try_emplace(stringOf(art.name), std::move(record.art));
        }
    }
    if (!anyPack)
        return nullptr;
    std::erase_if(*packs, [](const auto& entry) { return entry.second.empty(); });
    return packs;
}

} // namespace jsonParser
