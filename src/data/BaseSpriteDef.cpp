/*
 * Keeps a definition's art in immutable shared packs: adding art copies the whole set, changes the
 * copy and swaps it in, while lookups answer with references or empty results.
 */
#include "data/BaseSpriteDef.h"

BaseSpriteDef::BaseSpriteDef(ArtPacks packs)
    : artPacks_(std::make_shared<const ArtPacks>(std::move(packs))) {}

void BaseSpriteDef::addArtObject(const std::string& packName, const std::string& artName, ArtObject art) {
    // The packs may be shared with other definitions: change a copy of them.
    auto packs = artPacks_ ? std::make_shared<ArtPacks>(*artPacks_) : std::make_shared<ArtPacks>();
    (*packs)[packName].try_emplace(artName, std::move(art));
    // Other holders keep the old packs. If this was the last holder they are destroyed here, along
    // with references getArtPack gave out.
    artPacks_ = std::move(packs);
}

const BaseSpriteDef::ArtPack& BaseSpriteDef::getArtPack(const std::string& packName) const {
    // Static, so the returned reference outlives the call.
    static const ArtPack kEmpty;
    if (!artPacks_)
        return kEmpty;
    auto it = artPacks_->find(packName);
    return it == artPacks_->end() ? kEmpty : it->second;
}

std::string BaseSpriteDef::getImageFromArtPack(const std::string& packName,
                                               const std::string& artName) const {
    const ArtPack& pack = getArtPack(packName);
    auto it = pack.find(artName);
    if (it == pack.end() || it->second.getType() != ArtObject::kImage)
        return {};
    return it->second.getImg();
}

const BaseSpriteDef::ArtPacks& BaseSpriteDef::getArtPacks() const {
    static const ArtPacks kNone;
    return artPacks_ ? *artPacks_ : kNone;
}

void BaseSpriteDef::setName(const std::string& name) {
    // An empty name counts as unset, so a later call can still fill it.
    if (name_.empty())
        name_ = name;
}
