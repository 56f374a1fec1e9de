#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Gives an SDL object back to SDL with the function that frees its kind.
struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

// The single owner of one SDL object, freed when the handle goes.
template <typename T> using SdlHandle = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
