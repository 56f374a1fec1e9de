#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

// The pictures the game asks for by name: named in a data file (any string value ending in
// ".png") or by a screen's constant. Every one of them must be in every display profile folder.
namespace content {

struct NamedPicture {
    std::string picture;
    // Where a data file names it; empty for the screens' own.
    std::string pointer;
};

// Every picture a document names, in document order, with its member.
std::vector<NamedPicture> picturesNamedBy(const rapidjson::Value& document);

// The pictures the screens and popups show by constant.
const std::vector<std::string>& picturesNamedByScreens();

// The hero shop's pictures are being drawn apart from the fight's and the map's. Until they
// are, one of theirs that no profile has is counted as awaited, not as missing; one that some
// profile has must be in all of them.
bool awaitedShopArt(const std::string& picture);

// The profile folders ("res_m", ...) of `contentFolder` (ending with '/') that lack the
// picture, largest profile first.
std::vector<std::string> profilesMissing(const std::string& contentFolder, const std::string& picture);

} // namespace content
