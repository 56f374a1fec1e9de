#include "toolkit/markup/ImgTag.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "resources/ContentName.h"

engine::Node* ImgTag::render(engine::Node* parent) {
    const iAttribute* src = findAttribute("src");
    if (!src)
        return parent;
    // Markup comes from content texts too: a picture is looked up only inside the content's
    // own folders, never at an absolute place or above them.
    if (!isSafeContentName(src->getValue())) {
        engine::logOnce(engine::LogLevel::Warning,
                        "markup: refused the picture \"%s\": it leaves the content folders; nothing is drawn",
                        src->getValue().c_str());
        return parent;
    }
    engine::ImageView* image = engine::ImageView::create(src->getValue());
    if (!image)
        return parent;
    image->setPosition(0.0f, 0.0f);
    image->setAnchorPoint({0.0f, 0.0f});
    parent->addChild(image);
    applyAttributes(image);
    return parent;
}
