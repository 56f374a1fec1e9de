#include "engine/files/Texture2D.h"

namespace engine {

namespace {
std::uint64_t gNextTextureId = 1;
// Never destroyed: textures held by other statics (the texture cache) die at exit, possibly
// after a static listener would have gone.
std::function<void(std::uint64_t)>& destroyListener() {
    static auto* listener = new std::function<void(std::uint64_t)>();
    return *listener;
}
} // namespace

Texture2D* Texture2D::createWithImage(const Image& image) {
    if (image.empty())
        return nullptr;
    auto* texture = new Texture2D(image);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithFile(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0 || path.empty())
        return nullptr;
    auto* texture = new Texture2D(path, width, height);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithFile(const std::string& path, const Image& image) {
    Texture2D* texture = createWithImage(image);
    if (texture)
        texture->path_ = path;
    return texture;
}

Texture2D::Texture2D(const Image& image)
    : image_(image), width_(image.getWidth()), height_(image.getHeight()), id_(gNextTextureId++) {}

Texture2D::Texture2D(const std::string& path, int width, int height)
    : path_(path), width_(width), height_(height), id_(gNextTextureId++) {}

const Image& Texture2D::getImage() const {
    if (image_.empty() && !path_.empty()) {
        Image decoded;
        // A file changed since its header was read to a picture of another size is not taken.
        if (decoded.initWithImageFile(path_) && decoded.getWidth() == width_ &&
            decoded.getHeight() == height_)
            image_ = std::move(decoded);
    }
    return image_;
}

void Texture2D::releaseImage() const {
    if (!path_.empty())
        image_ = Image();
}

Texture2D::~Texture2D() {
    // Calling an empty std::function would throw, so no listener means no call.
    if (destroyListener())
        destroyListener()(id_);
}

void Texture2D::setDestroyListener(std::function<void(std::uint64_t)> listener) {
    destroyListener() = std::move(listener);
}

} // namespace engine
