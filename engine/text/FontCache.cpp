/*
 * Opens TrueType faces on demand and lends out plain pointers to them. getFont resolves the name,
 * looks in the map and only on a miss starts the font library, if need be, and opens the file. The
 * map owns the faces, so a pointer handed out is dead after clear().
 */
#include "engine/text/FontCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL_ttf.h>

namespace engine {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontCache::~FontCache() {
    // Faces must be closed while the library still runs; left to the map's own destructor, they
    // would be closed after TTF_Quit.
    clear();
    if (initialised_)
        TTF_Quit();
}

TTF_Font* FontCache::getFont(const std::string& file, int pixelSize, int outline) {
    if (file.empty() || pixelSize <= 0 || outline < 0)
        return nullptr;
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        logOnce(LogLevel::Warning, "fonts: could not open %s: not found", file.c_str());
        return nullptr;
    }
    // The outline is part of the key because it is set on the face itself, so two widths cannot
    // share one.
    const Key key{path, pixelSize, outline};
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second.get();
    if (!initialised_) {
        if (TTF_Init() != 0) {
            logOnce(LogLevel::Warning, "fonts: could not start the font library: %s", TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        // Retried next time: it is rare and cheap.
        logOnce(LogLevel::Warning, "fonts: could not open %s: %s", file.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

void FontCache::clear() {
    fonts_.clear();
}

} // namespace engine
