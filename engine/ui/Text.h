#pragma once

#include "engine/base/RefPtr.h"
#include "engine/files/Texture2D.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

// A line (or lines) of text in a TrueType face found through the search paths. Its content
// size is the size of the drawn text, from the face's real metrics, unless a text area is
// set; the text is then aligned inside that area. The glyphs are drawn into a texture when
// the text is first drawn after a change. A face that cannot be found draws nothing.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return style_.fontFile; }
    // Pixels; rounded to whole pixels when the face is opened.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style_.color; }
    // An outline of `width` pixels around every glyph.
    void enableOutline(const Color4B& color, int width = 1);
    void disableEffect();
    int getOutlineSize() const { return style_.outlineWidth; }
    const Color4B& getOutlineColor() const { return style_.outlineColor; }

    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return style_.hAlign; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }
    // A fixed box for the text; (0, 0) lets the box follow the text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return areaSize_; }

    // The size of the drawn text alone.
    const Size& getAutoRenderSize() const { return textSize_; }
    // False when the face cannot be opened at the present size.
    bool isFontLoaded() const;
    // The glyph texture, drawn now if it is out of date; none for empty text or no face.
    Texture2D* getTexture();
    // Where the glyph texture sits in the node's own space.
    Rect getTextRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Text() = default;

private:
    void relayout();

    std::string text_;
    float fontSize_ = 0.0f;
    TextStyle style_;
    TextVAlignment vAlign_ = TextVAlignment::CENTER;
    Size areaSize_;
    Size textSize_;
    RefPtr<Texture2D> texture_;
    bool textureDirty_ = true;
};

} // namespace engine
