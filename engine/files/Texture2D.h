#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/files/Image.h"

#include <cstdint>
#include <functional>

namespace engine {

// Pixels ready for drawing. Backends keep their own copy keyed by `getId()` and drop it
// when told that the texture is gone.
class Texture2D : public Ref {
public:
    // None when the image is empty.
    static Texture2D* createWithImage(const Image& image);
    ~Texture2D() override;

    int getPixelsWide() const { return image_.getWidth(); }
    int getPixelsHigh() const { return image_.getHeight(); }
    Size getContentSize() const {
        return {static_cast<float>(image_.getWidth()), static_cast<float>(image_.getHeight())};
    }
    const Image& getImage() const { return image_; }
    std::uint64_t getId() const { return id_; }

    // Called with the id of every texture as it is destroyed (one listener: the backend).
    static void setDestroyListener(std::function<void(std::uint64_t)> listener);

private:
    explicit Texture2D(const Image& image);

    Image image_;
    std::uint64_t id_;
};

} // namespace engine
