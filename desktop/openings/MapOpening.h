#pragma once

#include "openings/Opening.h"

#include <iosfwd>
#include <string>

// `--map`: the world map in place of the first screen; its fights come back to it. With
// `--shop HERO` the hero shop's page of that hero opens over it, as a tap on the hero in the
// shop's list would open it.
class MapOpening : public Opening {
public:
    MapOpening() = default;
    // `err` outlives the opening.
    MapOpening(std::string shopHero, std::ostream& err) : shopHero_(std::move(shopHero)), err_(&err) {}

    bool open(const MapSceneFactory& maps) override;

private:
    std::string shopHero_;
    // Not owned; none without a hero to show.
    std::ostream* err_ = nullptr;
};
