#pragma once

#include "openings/Opening.h"

// `--gallery PAGE`: a widget gallery page in place of the game's first screen, which is then
// never shown.
class GalleryOpening : public Opening {
public:
    GalleryOpening(std::string page, std::ostream& err);

    bool open(const MapSceneFactory& maps) override;
    std::string firstScreen() const override;

private:
    std::string page_;
    std::ostream& err_;
};
