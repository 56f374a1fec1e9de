#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/files/Image.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Pixels ready for drawing. Backends keep their own copy keyed by `getId()` and drop it
// when told that the texture is gone. A texture made from a picture file may hold no pixels
// until they are first asked for (an animation's frames, most never shown on a screen's
// first frames), and may give them back once a backend holds its own copy: they are decoded
// from the file again when asked for.
class Texture2D : public Ref {
public:
    // None when the image is empty.
    static Texture2D* createWithImage(const Image& image);
    // The picture file at `path` (a full path), `width` × `height` as its header says, decoded
    // when its pixels are first asked for. None for an empty size.
    static Texture2D* createWithFile(const std::string& path, int width, int height);
    // The picture file at `path` already decoded into `image`, which it may give back. None
    // when the image is empty.
    static Texture2D* createWithFile(const std::string& path, const Image& image);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The pixels, decoded first when the texture holds none (empty when the file no longer
    // decodes, which the image logs once).
    const Image& getImage() const;
    // Whether the pixels are held now.
    bool holdsPixels() const { return !image_.empty(); }
    // Gives back the pixels of a texture made from a file; one made from an image keeps them.
    void releaseImage() const;
    std::uint64_t getId() const { return id_; }

    // Called with the id of every texture as it is destroyed (one listener: the backend).
    static void setDestroyListener(std::function<void(std::uint64_t)> listener);

private:
    explicit Texture2D(const Image& image);
    Texture2D(const std::string& path, int width, int height);

    // Decoded on demand for a file's texture; the pixels are a cache of the file then.
    mutable Image image_;
    std::string path_; // empty: made from an image
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_;
};

} // namespace engine
