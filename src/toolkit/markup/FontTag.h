#pragma once

#include "toolkit/markup/iTag.h"

// A text label in a TrueType face ("face", default "Arial"), at a design size ("size",
// default 10) scaled to the display, in a colour ("color", "#RRGGBB", default white).
// Its child elements draw beside it, under the same parent.
class FontTag : public iTag {
public:
    using iTag::iTag;
    engine::Node* render(engine::Node* parent) override;
    bool isTag(const std::string& name) const override { return name == "font"; }
};
