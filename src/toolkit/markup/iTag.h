#pragma once

#include "toolkit/markup/iAttribute.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace tinyxml2 {
class XMLElement;
}

// One markup tag while a text is laid out: its attributes, its text and the node it draws
// under. The base tag draws nothing (its node is its parent) and only walks the elements.
class iTag {
public:
    explicit iTag(engine::Node* parentNode) : parentNode_(parentNode) {}
    // Draws the tag under `node`; returns the node its child elements go under.
    virtual engine::Node* render(engine::Node* node);
    virtual ~iTag() = default;
    virtual bool isTag(const std::string& name) const;
    // Draws this tag, then every element from `element` on through its following siblings.
    virtual engine::Node* parse(const tinyxml2::XMLElement* element);

    // Appends; a null attribute is ignored.
    void addAttribute(std::unique_ptr<iAttribute> attribute);
    // Makes the attribute of that name; names the markup does not know are dropped.
    void addAttribute(const std::string& name, const std::string& value);
    // The first attribute of that name, or null.
    iAttribute* findAttribute(const std::string& name) const;
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }

protected:
    // Every attribute applied to `node`, in the order added.
    void applyAttributes(engine::Node* node) const;
    // The tag for an element under `node` with the element's attributes and text; none for
    // a name the markup does not know.
    static std::unique_ptr<iTag> makeTag(const tinyxml2::XMLElement* element, engine::Node* node);

    std::vector<std::unique_ptr<iAttribute>> attributes_;
    std::string text_;
    engine::Node* parentNode_; // not owned
};
