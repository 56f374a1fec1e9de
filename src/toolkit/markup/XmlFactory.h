#pragma once

#include "toolkit/markup/iAttribute.h"
#include "toolkit/markup/iTag.h"

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLAttribute;
}

// Makes the markup's tags and attributes by name; names it does not know give none.
class XmlFactory {
public:
    // "div", "font" or "img", drawing under `parent`.
    static std::unique_ptr<iTag> createTag(const std::string& name, engine::Node* parent);
    static std::unique_ptr<iAttribute> createAttribute(const std::string& name, const std::string& value);
    static std::unique_ptr<iAttribute> createAttribute(const tinyxml2::XMLAttribute* attribute);
};
