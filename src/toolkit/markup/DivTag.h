#pragma once

#include "toolkit/markup/iTag.h"

// A box that splits its area among its children: a "row" stacks them along its height
// (the first at the bottom), any other box lines them up along its width (the first at the
// left). Children sized in percent take that share; the others share what is left.
class DivTag : public iTag {
public:
    using iTag::iTag;
    // A new empty widget at (0, 0), anchored at its corner, with the attributes applied.
    engine::Node* render(engine::Node* parent) override;
    bool isTag(const std::string& name) const override { return name == "div"; }
    // Lays the box out and draws its children (`firstChild` and its following siblings).
    engine::Node* parse(const tinyxml2::XMLElement* firstChild) override;
};
