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
    // The same, without decoding the picture now: its size is read from the file and its
    // pixels are decoded when first drawn (for an animation's frames). None when the file is
    // missing or is no picture; one that no longer decodes when drawn draws nothing. A texture
    // the cache holds already is given as it is.
    Texture2D* addImageDecodedWhenDrawn(const std::string& filename);
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }
    // The bytes of the decoded pictures the cache holds now.
    std::size_t pixelBytes() const;

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace engine
