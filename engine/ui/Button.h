#pragma once

#include "engine/base/RefPtr.h"
#include "engine/files/Texture2D.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A touch-enabled picture with three looks: normal, pressed (while a touch that began on
// it is held inside it) and disabled. Missing looks fall back to the normal picture. Its
// content size is that of the normal picture.
class Button : public Widget {
public:
    static Button* create();
    // Local files; empty names leave that look unset. Made even when a picture is missing:
    // that look then draws nothing.
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "");

    bool init() override;
    void loadTextures(const std::string& normalImage, const std::string& pressedImage,
                      const std::string& disabledImage);
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);

    // The picture drawn now.
    Texture2D* getCurrentTexture() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Button() = default;

private:
    RefPtr<Texture2D> normal_;
    RefPtr<Texture2D> pressed_;
    RefPtr<Texture2D> disabled_;
};

} // namespace engine
