/*
 * Lays out nested boxes from the outside in. `parse` completes the box's own attributes, renders
 * its widget, adds up the percentages of its children and then walks them again, turning each
 * child box's share into a size and an offset before calling that child's `parse`. A percentage is
 * therefore always resolved by the parent box, and a nested box finds plain sizes when its turn
 * comes.
 */
#include "toolkit/markup/DivTag.h"

#include "base/StdHelper.h"

#include "engine/ui/Widget.h"

#include <tinyxml2.h>

#include <cstdint>
#include <string_view>

using engine::Node;

Node* DivTag::render(Node* parent) {
    engine::Widget* widget = engine::Widget::create();
    widget->setPosition(0.0f, 0.0f);
    widget->setAnchorPoint({0.0f, 0.0f});
    // This changes the parent as well: a caller that needs its old anchor has to put it back
    // afterwards.
    parent->setAnchorPoint({0.0f, 0.0f});
    applyAttributes(widget);
    parent->addChild(widget);
    return widget;
}

Node* DivTag::parse(const tinyxml2::XMLElement* firstChild) {
    const iAttribute* cls = findAttribute("class");
    const bool isRow = cls && cls->getValue() == "row";
    const char* mainAxis = isRow ? "height" : "width";

    const engine::Size& parentSize = parentNode_->getContentSize();
    // The defaults have to be in place before `render`, which applies the attributes. A box with
    // no sizes of its own fills its parent.
    if (!findAttribute("height"))
        addAttribute("height", StdHelper::to_string(parentSize.height));
    if (!findAttribute("width"))
        addAttribute("width", StdHelper::to_string(parentSize.width));
    if (!findAttribute("top"))
        addAttribute("top", "0");
    if (!findAttribute("left"))
        addAttribute("left", "0");

    Node* node = render(parentNode_);
    const engine::Size size = node->getContentSize();

    // The percentages are summed wide: each may be as large as an int, and there may be many.
    int n = 0, k = 0;
    int64_t s = 0;
    // A separate pass, because the share of a child without a size depends on siblings that come
    // after it too.
    for (const auto* child = firstChild; child; child = child->NextSiblingElement()) {
        ++n;
        if (std::string_view(child->Name()).starts_with("div"))
            if (const char* value = child->Attribute(mainAxis)) {
                ++k;
                s += StdHelper::from_string(value);
            }
    }
    // When each child has a percentage nothing is left open, and the test keeps the division from
    // meeting zero.
    const float share = n - k > 0 ? 1.0f / static_cast<float>(n - k) - static_cast<float>(s) / 100.0f : 0.0f;

    float total = 0.0f;
    for (const auto* child = firstChild; child; child = child->NextSiblingElement()) {
        std::unique_ptr<iTag> tag = makeTag(child, node);
        if (!tag)
            continue;
        if (tag->isTag("div")) {
            // `total` is still the end of the previous box here; it grows only once this one is
            // sized. The offset is appended, so it is applied after a position written in the
            // markup.
            tag->addAttribute(isRow ? "top" : "left", StdHelper::to_string(total));
            // Each size: a percentage of this box, or the open share along the main axis
            // and the whole box across it.
            const auto sizeAlong = [&](const char* name, float extent, bool isMain) {
                // In a box 400 wide, a child of 30% gets 120 at left 0; a single sibling without a
                // width gets 1 - 0.3 = 0.7 of it, 280, at left 120.
                float value;
                if (iAttribute* own = tag->findAttribute(name)) {
                    value = own->getNumber() / 100.0f * extent;
                    // Overwrites the percentage with the size, since the child's own `render`
                    // applies the value as it stands.
                    own->setValue(StdHelper::to_string(value));
                } else {
                    value = isMain ? share * extent : extent;
                    tag->addAttribute(name, StdHelper::to_string(value));
                }
                if (isMain)
                    total += value;
            };
            sizeAlong("height", size.height, isRow);
            sizeAlong("width", size.width, !isRow);
        } else if (const char* text = child->GetText()) {
            tag->setText(text);
        }
        // Comes last: a child box renders itself with the sizes set above and measures its own
        // children against them.
        tag->parse(child->FirstChildElement());
    }
    return node;
}
