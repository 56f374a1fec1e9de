/*
 * Builds the gallery's text and buttons. A label is engine text whose size goes through scaled,
 * while a button is a picture with an SHView on top, filled with markup from centredLine. That
 * markup carries the design size as it is, without a call to scaled.
 */
#include "gallery/GalleryLook.h"

#include "base/UniResourcesHelper.h"
#include "toolkit/markup/SHView.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gallery {

float scaled(float designUnits) {
    if (const auto* profile = UniResourcesHelper::getInstance())
        return profile->scaleValue(designUnits);
    // Before a launch (a page made on its own) the window width stands for the full design width.
    const float width = engine::Director::getInstance()->getWinSize().width;
    // A window half as wide as kMaxDesignedWidth turns 200 units into 100 pixels; a width of zero
    // falls back to a factor of 1 and leaves 200.
    return designUnits * (width > 0 ? width : UniResourcesHelper::kMaxDesignedWidth) /
           UniResourcesHelper::kMaxDesignedWidth;
}

engine::Text* label(const std::string& text, const char* face, float designSize, engine::Color3B color) {
    auto* line = engine::Text::create(text, face, scaled(designSize));
    line->setTextColor(engine::Color4B(color));
    return line;
}

std::string escaped(const std::string& text) {
    std::string out;
    // One pass into a separate string keeps the ampersand of an entity just written from being
    // escaped again. Bytes of multi-byte UTF-8 characters match none of the cases and pass through
    // unchanged.
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Only the text is escaped; face and colour go straight into single-quoted attributes, so they
// must not contain a quote.
std::string centredLine(const std::string& text, const char* face, int designSize, const char* colour) {
    return std::string("<div><font face='") + face + "' vallign='center' hallign='center' size='" +
           std::to_string(designSize) + "' color='" + colour + "'>" + escaped(text) + "</font></div>";
}

engine::Button* button(const std::string& art, const std::string& text, float designFontSize) {
    auto* result = engine::Button::create(art + ".png", art + "_down.png");
    auto* caption = SHView::create();
    // The caption takes the button's full size and is centred on it, so centring inside the markup
    // also centres the text on the picture.
    caption->setContentSize(result->getContentSize());
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(result->getContentSize().toVec2() * 0.5f);
    caption->setHtml(centredLine(text, kTitleFace, static_cast<int>(designFontSize), "#FFFFFF"));
    caption->setName("caption");
    result->addChild(caption);
    return result;
}

} // namespace gallery
