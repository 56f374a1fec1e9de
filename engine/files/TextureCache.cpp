/*
 * Keeps one texture per full path, so different names that resolve to the same file share it. Both
 * add methods resolve the name, return a held texture if there is one, and otherwise make and
 * store a new one, either decoded now or knowing only its size. Failures are not stored, so a
 * later call tries the file again.
 */
#include "engine/files/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    if (path.empty()) {
        // No name is no picture asked for; a name not found is a picture missing.
        if (!filename.empty())
            logOnce(LogLevel::Warning, "textures: could not load %s: not found", filename.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second.get();
    Image image;
    if (!image.initWithImageFile(path)) // the image says why
        return nullptr;
    Texture2D* texture = Texture2D::createWithFile(path, image);
    // The map's RefPtr retains the autoreleased texture, which keeps it alive after the pool
    // drains.
    textures_.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::addImageDecodedWhenDrawn(const std::string& filename) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    if (path.empty()) {
        if (!filename.empty())
            logOnce(LogLevel::Warning, "textures: could not load %s: not found", filename.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(path); it != textures_.end())
        return it->second.get();
    int width = 0, height = 0;
    if (!Image::probeSize(path, width, height)) // the image says why
        return nullptr;
    Texture2D* texture = Texture2D::createWithFile(path, width, height);
    if (texture)
        textures_.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    const std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    // A name found nowhere gives an empty path, which is never stored as a key, so the result is
    // null.
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    // Drops only the cache's own references; a texture retained elsewhere lives on.
    textures_.clear();
}

std::size_t TextureCache::pixelBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures_)
        bytes += texture && texture->holdsPixels() ? texture->getImage().getData().size() : 0;
    return bytes;
}

} // namespace engine
