/*
 * Turns a font element into one text label: the attributes choose the face, size and colour when
 * the label is made, and the rest are applied once it hangs under its parent. Missing attributes
 * fall back to defaults.
 */
#include "toolkit/markup/FontTag.h"

#include "base/ScaledValue.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "resources/ContentName.h"

#include <cstdlib>

namespace {

engine::Color4B parseColor(const iAttribute* attribute) {
    engine::Color4B color = engine::Color4B::WHITE;
    if (!attribute)
        return color;
    const std::string& v = attribute->getValue();
    // Anything but seven characters starting with '#' stays white, "#F80" included. The length
    // matters below: `substr` throws when asked to start past the end.
    if (v.size() != 7 || v[0] != '#')
        return color;
    const auto pair = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::strtoul(v.substr(at, 2).c_str(), nullptr, 16));
    };
    // "#FF8000" gives 255, 128, 0, always opaque. A pair that is not hexadecimal reads as 0.
    return {pair(1), pair(3), pair(5), 255};
}

} // namespace

engine::Node* FontTag::render(engine::Node* parent) {
    const iAttribute* face = findAttribute("face");
    const iAttribute* size = findAttribute("size");
    const std::string fontFile = face ? face->getValue() : "Arial";
    // As for pictures: a font of a content text is one of the content's own.
    if (!isSafeContentName(fontFile)) {
        engine::logOnce(engine::LogLevel::Warning,
                        "markup: refused the font \"%s\": it leaves the content folders; nothing is drawn",
                        fontFile.c_str());
        return parent;
    }
    const float designSize = size ? size->getNumber() : 10.0f;

    engine::Text* label = engine::Text::create(text_, fontFile, scaledValue(designSize));
    label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    label->setName("text");
    label->setTextColor(parseColor(findAttribute("color")));
    parent->addChild(label);
    // After `addChild`, because the alignment attributes place the label by its parent's size and
    // are handed only the node.
    applyAttributes(label);
    return parent;
}
