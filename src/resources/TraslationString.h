#pragma once

#include <string>

// One replacement on a screen: a text, or the file name of a picture.
struct TraslationString {
    std::string value;
    bool isImage = false;

    bool operator==(const TraslationString&) const = default;
};
