#pragma once

#include <string>

// Small builders of markup text.
class RichTextHelper {
public:
    // The markup of a picture: <img src='name'/>.
    static std::string getImageTag(const std::string& name);
};
