#pragma once

#include "engine/base/RefPtr.h"
#include "engine/files/Texture2D.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A picture from a file. Its content size is the picture's size when loaded; a later
// content size stretches the picture over it.
class ImageView : public Widget {
public:
    static ImageView* create();
    // None when the picture cannot be loaded.
    static ImageView* create(const std::string& imageFile);

    // A relative name goes through the search paths. False (and nothing drawn) when the
    // file is missing or is not a picture.
    bool loadTexture(const std::string& imageFile);
    Texture2D* getTexture() const { return texture_.get(); }
    const std::string& getFileName() const { return fileName_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ImageView() = default;

private:
    RefPtr<Texture2D> texture_;
    std::string fileName_;
};

} // namespace engine
