/*
 * Stores art by pack and name, and looks it up without failing on missing entries.
 */
#include "data/BaseSpriteDef.h"

void BaseSpriteDef::addArtObject(const std::string& packName, const std::string& artName, ArtObject art) {
    // The pack is created on first use, while an existing art name keeps its object.
    artPacks_[packName].try_emplace(artName, std::move(art));
}

const BaseSpriteDef::ArtPack& BaseSpriteDef::getArtPack(const std::string& packName) const {
    // Static, so the returned reference stays valid after the call.
    static const ArtPack kEmpty;
    auto it = artPacks_.find(packName);
    return it == artPacks_.end() ? kEmpty : it->second;
}

std::string BaseSpriteDef::getImageFromArtPack(const std::string& packName,
                                               const std::string& artName) const {
    const ArtPack& pack = getArtPack(packName);
    auto it = pack.find(artName);
    // The type is checked too, since an animation has frames but no single picture.
    if (it == pack.end() || it->second.getType() != ArtObject::kImage)
        return {};
    return it->second.getImg();
}

void BaseSpriteDef::setName(const std::string& name) {
    // Setting an empty name does not count: a later call can still fill it in.
    if (name_.empty())
        name_ = name;
}
