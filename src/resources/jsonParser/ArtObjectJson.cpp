/*
 * Turns the JSON of art objects and art packs into the art that sprite definitions hold, by two
 * routes. `parseArtPacks` fills plain records that `makeSpriteDef` later copies into a definition,
 * while `readArtPacks` builds the definition's own form in one go. Both routes read each art
 * object through `readArtObject`, so defaults and name checks are the same on either.
 */
#include "resources/jsonParser/ArtObjectJson.h"

#include "resources/ContentName.h"

#include <array>
#include <string_view>

namespace jsonParser {

void ArtObjectJson::parse(const JsonValue& value) {
    readArtObject(value, art);
}

// Members may come in any order, so they are gathered first and `art` is then replaced whole. A
// value that is not an object therefore gives anchor and offset 0.5, 0.5 and no picture.
void readArtObject(const JsonValue& value, ArtObject& art) {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{0.5f, 0.5f};
    std::string img;
    const JsonValue* list = nullptr;
    static constexpr std::array<std::string_view, 4> kKeys = {"anchor", "offset", "img", "frames"};
    readMembers(value, kKeys, [&](std::size_t key, const JsonValue& member) {
        switch (key) {
        case 0:
            readVec2(member, anchor);
            break;
        case 1:
            readVec2(member, offset);
            break;
        case 2:
            if (member.IsString() && isSafeContentName(viewOf(member)))
                img.assign(member.GetString(), member.GetStringLength());
            break;
        default:
            list = &member;
        }
    });
    art = ArtObject(anchor, offset, std::move(img));
    if (list == nullptr || !list->IsArray())
        return;
    // Sizes are summed before the frames are added: ["a.png", 3, "bc.png"] gives count 2 and
    // nameBytes 11. Names refused below are counted too, so these are upper bounds.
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
        // A second pack of the same name is skipped whole; its art objects are not merged into the
        // first.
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
    BaseSpriteDef::ArtPacks art;
    for (const auto& [packName, pack] : packs) {
        // Tested before `art[packName]`, which would itself create the empty pack.
        if (pack.empty())
            continue; // a pack without art objects is not kept
        BaseSpriteDef::ArtPack& to = art[packName];
        for (const auto& [artName, object] : pack)
            to.try_emplace(artName, object.toArtObject());
    }
    return std::make_unique<BaseSpriteDef>(std::move(art));
}

std::shared_ptr<const BaseSpriteDef::ArtPacks> readArtPacks(const JsonValue& value) {
    if (!value.IsObject())
        return nullptr;
    auto packs = std::make_shared<BaseSpriteDef::ArtPacks>();
    bool anyPack = false;
    for (const auto& pack : value.GetObject()) {
        if (!pack.value.IsObject())
            continue;
        // Set even for an empty pack: {"a": {}} gives an empty map, while {"a": 1} gives null.
        anyPack = true;
        auto [it, inserted] = packs->try_emplace(stringOf(pack.name));
        if (!inserted)
            continue;
        it->second.reserve(pack.value.MemberCount());
        for (const auto& art : pack.value.GetObject()) {
            auto [slot, fresh] = it->second.try_emplace(viewOf(art.name), ArtObject());
            if (fresh) // a value that is not an object keeps every default
                readArtObject(art.value, slot->second);
        }
    }
    if (!anyPack)
        return nullptr;
    // Empty packs go only after the loop, because until then they hold their name: a later pack of
    // that name must still be skipped.
    std::erase_if(*packs, [](const auto& entry) { return entry.second.empty(); });
    return packs;
}

} // namespace jsonParser
