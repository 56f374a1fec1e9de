#pragma once

#include <string>

// Where the pictures of a screen drawn larger or smaller than its display profile's designed
// size come from: the folder of the profile nearest the size it is drawn at, and how many of
// the screen's pixels one of that folder's pixels covers, so that a picture keeps the size
// the screen's own profile gives it while its finer (or fewer) pixels suit the drawing. The
// default is the screen's own profile, through the search paths.
struct PictureProfile {
    // Below the content root ("pngs/res_3xl/"); empty for the search paths' own profile.
    std::string folder;
    // The screen profile's designed size over the chosen one's.
    float pixelScale = 1.0f;

    // For a screen of a profile of `designedSize` drawn at `drawnScale` times that size.
    static PictureProfile forDrawnScale(int designedSize, float drawnScale);

    // The file to load for a picture and the pixel scale to draw it at: the chosen profile's
    // copy where there is one, else the picture through the search paths at scale 1.
    struct Source {
        std::string file;
        float pixelScale = 1.0f;
    };
    Source source(const std::string& picture) const;
    bool isOwn() const { return folder.empty(); }
};
