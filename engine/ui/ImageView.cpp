#include "engine/ui/ImageView.h"

#include "engine/files/TextureCache.h"
#include "engine/render/Renderer.h"

namespace engine {

ImageView* ImageView::create() {
    auto* view = new ImageView();
    view->init();
    view->autorelease();
    return view;
}

ImageView* ImageView::create(const std::string& imageFile) {
    auto* view = new ImageView();
    return autoreleasedIfInitialised(view, view->init() && view->loadTexture(imageFile));
}

bool ImageView::loadTexture(const std::string& imageFile) {
    Texture2D* texture = imageFile.empty() ? nullptr : TextureCache::getInstance().addImage(imageFile);
    texture_.reset(texture);
    fileName_ = texture ? imageFile : std::string();
    if (!texture)
        return false;
    setContentSize(texture->getContentSize());
    return true;
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_)
        return;
    const Size pixels = texture_->getContentSize();
    renderer.drawTexturedQuad(*texture_, Rect{0, 0, pixels.width, pixels.height},
                              Quad::fromTransform(transform, getContentSize()),
                              Color4B{getDisplayedColor(), getDisplayedOpacity()});
}

} // namespace engine
