/*
 * Pairs a copy of a decoded image with an id that goes up by one per texture, and hands that id to
 * a single listener on destruction.
 */
#include "engine/files/Texture2D.h"

namespace engine {

namespace {
std::uint64_t gNextTextureId = 1;
std::function<void(std::uint64_t)>& destroyListener() {
    static std::function<void(std::uint64_t)> listener;
    return listener;
}
} // namespace

Texture2D* Texture2D::createWithImage(const Image& image) {
    if (image.empty())
        return nullptr;
    auto* texture = new Texture2D(image);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(const Image& image) : image_(image), id_(gNextTextureId++) {}

Texture2D::~Texture2D() {
    // Calling an empty std::function would throw, so no listener means no call.
    if (destroyListener())
        destroyListener()(id_);
}

void Texture2D::setDestroyListener(std::function<void(std::uint64_t)> listener) {
    destroyListener() = std::move(listener);
}

} // namespace engine
