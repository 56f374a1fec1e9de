/*
 * Draws a picture, obtained from the shared texture cache, stretched over the node's content size,
 * and draws nothing while no texture is held.
 */
#include "engine/ui/ImageView.h"

#include "engine/files/TextureCache.h"

namespace engine {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    return autoreleasedIfInitialised(view, view->init());
}

ImageView* ImageView::create(const std::string& imageFile) {
    auto* view = new ImageView();
    return autoreleasedIfInitialised(view, view->init() && view->loadTexture(imageFile));
}

bool ImageView::loadTexture(const std::string& imageFile) {
    Texture2D* texture = TextureCache::getInstance().addImage(imageFile);
    texture_.reset(texture);
    // A failed load also drops the earlier picture and its name, but the content size stays as it
    // was.
    fileName_ = texture ? imageFile : std::string();
    if (!texture)
        return false;
    setContentSize(texture->getContentSize());
    return true;
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform) {
    if (texture_)
        drawTextureOverContent(renderer, transform, *texture_);
}

} // namespace engine
