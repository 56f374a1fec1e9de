#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/files/Image.h"
#include "engine/text/TextAlignment.h"

#include <string>

namespace engine {

// How a piece of text is drawn: face, size, colours and the alignment of its lines.
struct TextStyle {
    std::string fontFile;
    int pixelSize = 0;
    Color4B color = Color4B::WHITE;
    Color4B outlineColor = Color4B::BLACK;
    int outlineWidth = 0; // pixels around every glyph; 0 for none
    TextHAlignment hAlign = TextHAlignment::CENTER;
};

// Measures and draws UTF-8 text (lines split at '\n') with a TrueType face.
class TextRasterizer {
public:
    // The size of the drawn text in pixels: the widest line's advance by the lines' height,
    // both grown by the outline. (0, 0) for empty text or a face that cannot be opened.
    static Size measure(const std::string& text, const TextStyle& style);
    // The text drawn into a picture of `measure`'s size; false for empty text or a missing face.
    static bool render(const std::string& text, const TextStyle& style, Image& out);
};

} // namespace engine
