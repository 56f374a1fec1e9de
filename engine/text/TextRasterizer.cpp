/*
 * Turns a string into a picture, one line of text at a time. layOut splits the text and works out
 * each line's width and the picture's size; measure stops there, while render goes on to draw the
 * lines into an RGBA buffer, outline first and fill on top. Both take their sizes from the face
 * without outline and add the outline as a margin, so a measured size and the drawn picture agree.
 */
#include "engine/text/TextRasterizer.h"

#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Keeps empty lines, so a blank line still takes up height: "a\n\nb" gives three lines and "a\n"
// gives two. The result has at least one entry.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

struct Layout {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineSkip = 0;
    int outline = 0; // the margin kept on every side for the outline
    int width = 0;
    int height = 0;
};

bool layOut(TTF_Font* font, const std::string& text, int outline, Layout& layout) {
    if (!font || text.empty())
        return false;
    layout.lines = splitLines(text);
    layout.lineSkip = TTF_FontLineSkip(font);
    layout.outline = outline;
    for (const std::string& line : layout.lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0)
            w = 0;
        layout.widths.push_back(w);
        layout.width = std::max(layout.width, w);
    }
    const int lines = static_cast<int>(layout.lines.size());
    layout.width += 2 * outline;
    // The last line takes a full face height and those above it one skip each: three lines with
    // skip 20, height 24 and outline 2 give 2 * 20 + 24 + 4 = 68.
    layout.height = (lines - 1) * layout.lineSkip + TTF_FontHeight(font) + 2 * outline;
    return layout.width > 0 && layout.height > 0;
}

// Blends one rendered line (coverage in its alpha) in `color` over the picture at (x, y).
void blendLine(SDL_Surface* line, const Color4B& color, int x, int y, std::vector<std::uint8_t>& rgba,
               int width, int height) {
    // A fixed format puts the alpha in the top byte of each 32-bit pixel, whatever format the line
    // came in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return;
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const int ty = y + row;
        // Rows, and below them columns, outside the picture are dropped, since the index into rgba
        // is not checked.
        if (ty < 0 || ty >= height)
            continue;
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(row) * static_cast<std::size_t>(argb->pitch));
        for (int col = 0; col < argb->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= width)
                continue;
            const unsigned coverage = (src[col] >> 24) & 0xFF;
            const unsigned a = coverage * color.a / 255;
            if (a == 0)
                continue;
            std::uint8_t* dst = &rgba[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tx)) * 4];
            // Straight-alpha "over".
            const unsigned da = dst[3];
            // Half coverage (a = 128) of white over opaque black gives outA = 128 + 255 * 127 /
            // 255 = 255 and a channel of 255 * 128 / 255 = 128. Over an empty pixel da is 0, so
            // the colour goes in undimmed and only the alpha is partial.
            const unsigned outA = a + da * (255 - a) / 255;
            const std::uint8_t channels[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c)
                dst[c] = static_cast<std::uint8_t>((channels[c] * a + dst[c] * da * (255 - a) / 255) /
                                                   std::max(outA, 1u));
            dst[3] = static_cast<std::uint8_t>(outA);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

void drawLines(TTF_Font* font, const Layout& layout, const Color4B& color, int inset, const TextStyle& style,
               std::vector<std::uint8_t>& rgba) {
    const SDL_Color white{255, 255, 255, 255};
    const int outline = layout.outline;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty())
            continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
        if (!line)
            continue;
        // Space left beside this line inside the margins: a 60-pixel line in a 100-pixel block has
        // 40 spare, so it moves 20 when centred and 40 when right-aligned.
        const int room = layout.width - 2 * outline - layout.widths[i];
        int x = outline - inset;
        if (style.hAlign == TextHAlignment::CENTER)
            x += room / 2;
        else if (style.hAlign == TextHAlignment::RIGHT)
            x += room;
        const int y = outline - inset + static_cast<int>(i) * layout.lineSkip;
        blendLine(line, color, x, y, rgba, layout.width, layout.height);
        SDL_FreeSurface(line);
    }
}

} // namespace

Size TextRasterizer::measure(const std::string& text, const TextStyle& style) {
    Layout layout;
    const int outline = std::max(style.outlineWidth, 0);
    if (!layOut(FontCache::getInstance().getFont(style.fontFile, style.pixelSize), text, outline, layout))
        return {};
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

bool TextRasterizer::render(const std::string& text, const TextStyle& style, Image& out) {
    TTF_Font* font = FontCache::getInstance().getFont(style.fontFile, style.pixelSize);
    Layout layout;
    const int outline = std::max(style.outlineWidth, 0);
    if (!layOut(font, text, outline, layout))
        return false;
    // Zero bytes are transparent, so whatever no glyph covers stays see-through.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.height) * 4, 0);
    if (outline > 0) {
        // The outlined face draws every glyph grown by `outline` on each side, so its lines
        // start `outline` pixels earlier than the fill.
        if (TTF_Font* outlined = FontCache::getInstance().getFont(style.fontFile, style.pixelSize, outline))
            drawLines(outlined, layout, style.outlineColor, outline, style, rgba);
    }
    drawLines(font, layout, style.color, 0, style, rgba);
    return out.initWithRawData(std::move(rgba), layout.width, layout.height);
}

} // namespace engine
