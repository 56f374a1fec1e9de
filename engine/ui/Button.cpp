/*
 * Draws one of three pictures over the widget's content area, chosen anew at each draw from the
 * enabled and highlighted states that Widget keeps. The loaders fill the three texture slots
 * independently, and only the normal picture sets the content size, so pressing or disabling the
 * button does not resize it.
 */
#include "engine/ui/Button.h"

#include "engine/files/TextureCache.h"

namespace engine {

Button* Button::create() {
    auto* button = new Button();
    return autoreleasedIfInitialised(button, button->init());
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage) {
    Button* button = create();
    if (button)
        button->loadTextures(normalImage, pressedImage, disabledImage);
    return button;
}

bool Button::init() {
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

// Each picture is decoded when the button first shows it: most buttons are never pressed or
// disabled, and a screen replaced before its first frame decodes none.
void Button::loadTextures(const std::string& normalImage, const std::string& pressedImage,
                          const std::string& disabledImage) {
    loadTextureNormal(normalImage);
    loadTexturePressed(pressedImage);
    loadTextureDisabled(disabledImage);
}

void Button::loadTextureNormal(const std::string& file) {
    normal_.reset(TextureCache::getInstance().addImageDecodedWhenDrawn(file));
    // A failed load leaves the content size as it was, so the button keeps its former touch area.
    if (normal_)
        setContentSize(normal_->getContentSize());
}

void Button::loadTexturePressed(const std::string& file) {
    pressed_.reset(TextureCache::getInstance().addImageDecodedWhenDrawn(file));
}

void Button::loadTextureDisabled(const std::string& file) {
    disabled_.reset(TextureCache::getInstance().addImageDecodedWhenDrawn(file));
}

// Disabled is tested before pressed, and an unset slot falls through towards the normal picture;
// the result is null when that one is unset too.
Texture2D* Button::getCurrentTexture() const {
    if (!isEnabled() && disabled_)
        return disabled_.get();
    if (isHighlighted() && pressed_)
        return pressed_.get();
    return normal_.get();
}

void Button::draw(Renderer& renderer, const AffineTransform& transform) {
    if (Texture2D* texture = getCurrentTexture())
        drawTextureOverContent(renderer, transform, *texture);
}

} // namespace engine
