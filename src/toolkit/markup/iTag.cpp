/*
 * Walks the parsed XML depth first. The base parse renders its own tag, builds a tag for each
 * sibling element under the node that render returned, and calls that tag's parse with the
 * element's first child. The tag objects last only for this walk; the engine nodes they add
 * remain.
 */
#include "toolkit/markup/iTag.h"

#include "toolkit/markup/XmlFactory.h"

#include <tinyxml2.h>

engine::Node* iTag::render(engine::Node* node) {
    return node;
}

bool iTag::isTag(const std::string&) const {
    return false;
}

engine::Node* iTag::parse(const tinyxml2::XMLElement* element) {
    // Runs even when element is null, so a tag without child elements is still drawn.
    engine::Node* node = render(parentNode_);
    for (; element; element = element->NextSiblingElement()) {
        std::unique_ptr<iTag> tag = makeTag(element, node);
        // An unknown element is skipped together with everything inside it.
        if (!tag)
            continue;
        // The text has to be set before parse, because parse is what renders the tag.
        if (const char* text = element->GetText())
            tag->setText(text);
        tag->parse(element->FirstChildElement());
    }
    return node;
}

std::unique_ptr<iTag> iTag::makeTag(const tinyxml2::XMLElement* element, engine::Node* node) {
    std::unique_ptr<iTag> tag = XmlFactory::createTag(element->Name(), node);
    if (!tag)
        return nullptr;
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
        tag->addAttribute(XmlFactory::createAttribute(a));
    return tag;
}

void iTag::addAttribute(std::unique_ptr<iAttribute> attribute) {
    if (attribute)
        attributes_.push_back(std::move(attribute));
}

void iTag::addAttribute(const std::string& name, const std::string& value) {
    addAttribute(XmlFactory::createAttribute(name, value));
}

iAttribute* iTag::findAttribute(const std::string& name) const {
    for (const auto& attribute : attributes_)
        if (attribute->isAttribute(name))
            return attribute.get();
    return nullptr;
}

void iTag::applyAttributes(engine::Node* node) const {
    for (const auto& attribute : attributes_)
        attribute->apply(node);
}
