#pragma once

#include "engine/base/RefPtr.h"
#include "engine/files/Texture2D.h"

#include <string>
#include <unordered_map>

namespace engine {

// Textures by the full path of their picture file, decoded once and kept.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a picture file (a relative name goes through the search paths);
    // none when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& filename);
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }
    // The bytes of the decoded pictures the cache holds.
    std::size_t pixelBytes() const;

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace engine
