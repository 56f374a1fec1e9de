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

// A picture or font that markup in a text names (`<img src='…'/>`, `<font face='…'>`).
struct MarkupName {
    std::string name;
    const char* kind; // "picture" or "font"
    std::string pointer; // the text's member
};

// Every picture and font the markup of the document's texts names, in document order.
std::vector<MarkupName> namesInMarkup(const rapidjson::Value& document);

// The pictures the screens and popups show by constant.
const std::vector<std::string>& picturesNamedByScreens();

// The profile folders ("res_m", ...) of `contentFolder` (ending with '/') that lack the
// picture, largest profile first.
std::vector<std::string> profilesMissing(const std::string& contentFolder, const std::string& picture);

} // namespace content
