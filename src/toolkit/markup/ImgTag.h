#pragma once

#include "toolkit/markup/iTag.h"

// A picture from a local file ("src") at the parent's corner; a picture that cannot be
// loaded draws nothing. Its child elements draw under the same parent.
class ImgTag : public iTag {
public:
    using iTag::iTag;
    engine::Node* render(engine::Node* parent) override;
    bool isTag(const std::string& name) const override { return name == "img"; }
};
