/*
 * Adds a picture under the parent and hands the parent back in every case, so child elements are
 * still drawn when there is no picture.
 */
#include "toolkit/markup/ImgTag.h"

#include "engine/ui/ImageView.h"

engine::Node* ImgTag::render(engine::Node* parent) {
    const iAttribute* src = findAttribute("src");
    if (!src)
        return parent;
    engine::ImageView* image = engine::ImageView::create(src->getValue());
    if (!image)
        return parent;
    image->setPosition(0.0f, 0.0f);
    image->setAnchorPoint({0.0f, 0.0f});
    parent->addChild(image);
    // Comes after the default position and anchor, so an attribute that sets either has the last
    // word.
    applyAttributes(image);
    return parent;
}
