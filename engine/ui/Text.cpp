/*
 * Keeps a string and its style, and turns them into a texture no sooner than a draw or getTexture
 * needs it. Changes that can alter the text's size go through relayout, which measures at once and
 * updates the content size; the others only mark the texture stale or, for vertical alignment,
 * just move the quad. At draw time getTexture renders if the flag is set and getTextRect places
 * the result in the box.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"
#include "engine/text/FontCache.h"

#include <cmath>

namespace engine {

Text* Text::create() {
    auto* text = new Text();
    return autoreleasedIfInitialised(text, text->init());
}

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    Text* label = create();
    label->style_.fontFile = fontFile;
    label->fontSize_ = fontSize;
    label->style_.pixelSize = static_cast<int>(std::lround(fontSize));
    label->text_ = text;
    label->relayout();
    return label;
}

void Text::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Text::setFontName(const std::string& fontFile) {
    style_.fontFile = fontFile;
    relayout();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    // Halves round away from zero, so 17.5 opens the face at 18, while fontSize_ keeps the 17.5.
    style_.pixelSize = static_cast<int>(std::lround(size));
    relayout();
}

void Text::setTextColor(const Color4B& color) {
    // The colour is baked into the texture's pixels, so it needs a new rendering but no new
    // measuring.
    style_.color = color;
    textureDirty_ = true;
}

void Text::enableOutline(const Color4B& color, int width) {
    style_.outlineColor = color;
    style_.outlineWidth = width > 0 ? width : 0;
    relayout();
}

void Text::disableEffect() {
    enableOutline(style_.outlineColor, 0);
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    style_.hAlign = alignment;
    textureDirty_ = true;
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    vAlign_ = alignment;
}

void Text::setTextAreaSize(const Size& size) {
    areaSize_ = size;
    relayout();
}

bool Text::isFontLoaded() const {
    return FontCache::getInstance().getFont(style_.fontFile, style_.pixelSize) != nullptr;
}

void Text::relayout() {
    textSize_ = TextRasterizer::measure(text_, style_);
    textureDirty_ = true;
    // One positive side is enough to fix the box; both sides are then taken from the area.
    const bool fixedArea = areaSize_.width > 0.0f || areaSize_.height > 0.0f;
    setContentSize(fixedArea ? areaSize_ : textSize_);
}

Texture2D* Text::getTexture() {
    if (textureDirty_) {
        // Cleared even if rendering fails, so empty text or a missing face is not tried again at
        // every draw, only after the next change.
        textureDirty_ = false;
        Image image;
        texture_.reset(TextRasterizer::render(text_, style_, image) ? Texture2D::createWithImage(image)
                                                                    : nullptr);
    }
    return texture_.get();
}

// Node space has y going up, so TOP takes the whole spare height and BOTTOM none. A 120 by 20 text
// centred in a 200 by 50 box sits at (40, 15).
Rect Text::getTextRect() const {
    const Size& box = getContentSize();
    float x = 0.0f, y = 0.0f;
    switch (style_.hAlign) {
    case TextHAlignment::LEFT:
        break;
    case TextHAlignment::CENTER:
        x = (box.width - textSize_.width) * 0.5f;
        break;
    case TextHAlignment::RIGHT:
        x = box.width - textSize_.width;
        break;
    }
    switch (vAlign_) {
    case TextVAlignment::TOP:
        y = box.height - textSize_.height;
        break;
    case TextVAlignment::CENTER:
        y = (box.height - textSize_.height) * 0.5f;
        break;
    case TextVAlignment::BOTTOM:
        break;
    }
    return {x, y, textSize_.width, textSize_.height};
}

void Text::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = getTexture();
    if (!texture)
        return;
    const Rect r = getTextRect();
    const AffineTransform placed = transform * AffineTransform::translation(r.origin);
    renderer.drawTexturedQuad(*texture, Rect{0, 0, r.size.width, r.size.height},
                              Quad::fromTransform(placed, r.size),
                              Color4B{getDisplayedColor(), getDisplayedOpacity()});
}

} // namespace engine
