/*
 * Picks the art folder that suits a screen's drawn size, and falls back to the search paths
 * picture by picture.
 */
#include "base/PictureProfile.h"

#include "base/Resolution.h"

#include "engine/files/FileUtils.h"

PictureProfile PictureProfile::forDrawnScale(int designedSize, float drawnScale) {
    PictureProfile profile;
    // Written as a negation so that a NaN scale is refused too.
    if (designedSize <= 0 || !(drawnScale > 0.0f))
        return profile;
    const Resolution& chosen = Resolution::nearest(static_cast<float>(designedSize) * drawnScale);
    if (chosen.threshold == designedSize)
        return profile;
    profile.folder = "pngs/" + chosen.folder + "/";
    // A 720 screen drawn at scale 2 needs 1440, so it takes "res_4xl" with a pixel scale of 720 /
    // 1440 = 0.5.
    profile.pixelScale = static_cast<float>(designedSize) / static_cast<float>(chosen.threshold);
    return profile;
}

PictureProfile::Source PictureProfile::source(const std::string& picture) const {
    if (isOwn() || picture.empty())
        return {picture, 1.0f};
    std::string file = folder + picture;
    if (engine::FileUtils::getInstance().fullPathForFilename(file).empty())
        return {picture, 1.0f};
    return {std::move(file), pixelScale};
}
