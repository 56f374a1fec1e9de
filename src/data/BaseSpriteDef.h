#pragma once

#include "data/ArtObject.h"
#include "data/NamedValues.h"

#include <map>
#include <memory>
#include <string>

// The art of a definition: packs of named art objects ("main", "idle", "spin" ...), one pack
// per look of the object. The packs never change in place: the definitions a template makes
// share the template's packs, and `addArtObject` gives this definition packs of its own first.
class BaseSpriteDef {
public:
    // Art objects by name, in name order; a pack holds a handful.
    using ArtPack = NamedValues<ArtObject>;
    using ArtPacks = std::map<std::string, ArtPack>;

    BaseSpriteDef() = default;
    // Packs of its own.
    explicit BaseSpriteDef(ArtPacks packs);
    // Shares packs made once (null reads as none).
    explicit BaseSpriteDef(std::shared_ptr<const ArtPacks> packs) : artPacks_(std::move(packs)) {}
    virtual ~BaseSpriteDef() = default;

    // The first art object under a pack and name stays; later ones are dropped.
    void addArtObject(const std::string& packName, const std::string& artName, ArtObject art);
    // The pack, or one shared empty pack when there is none of that name.
    const ArtPack& getArtPack(const std::string& packName) const;
    // The picture of a single-picture art object; empty for an animation or a missing one.
    std::string getImageFromArtPack(const std::string& packName, const std::string& artName) const;
    const ArtPacks& getArtPacks() const;

    // The name is set once: later calls change nothing.
    void setName(const std::string& name);
    std::string getName() const { return name_; }

private:
    std::string name_;
    std::shared_ptr<const ArtPacks> artPacks_; // shared, never changed in place; null: no pack
};
