#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// TrueType faces opened through SDL2_ttf, by file, pixel size and outline width, opened once
// and kept for the process. SDL2_ttf needs no window, so text is measured and drawn headless.
class FontCache {
public:
    static FontCache& getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // `file` goes through the search paths. None when the file is missing or is not a font.
    TTF_Font* getFont(const std::string& file, int pixelSize, int outline = 0);
    // Closes every face (fonts read again on the next request).
    void clear();

private:
    FontCache() = default;

    // Closes a face it owns.
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using Key = std::tuple<std::string, int, int>;
    std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    bool initialised_ = false;
};

} // namespace engine
