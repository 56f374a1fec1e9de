#pragma once

#include "resources/TraslationString.h"

#include <map>
#include <string>
#include <vector>

// The translation of one element of a screen: the path of node names from the screen's root
// to the element, and what to show there. Pictures are looked up in the language's folder.
struct ScreneTranslation {
    using Path = std::vector<std::string>;

    // One element of the file gives one entry.
    std::map<Path, TraslationString> entries;
    // The writable folder + "Languages/" + language code + "/".
    std::string imageFolder;
};
