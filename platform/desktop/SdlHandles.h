/*
 * Owning pointers that release SDL windows, renderers and textures through SDL's own destroy
 * calls. SDL_DestroyRenderer also frees the renderer's textures, so a TexturePtr has to go before
 * its RendererPtr.
 */
#pragma once

#include <SDL.h>
#include <memory>

namespace desktop {

struct WindowDeleter {
    void operator()(SDL_Window* window) const noexcept { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const noexcept { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const noexcept { SDL_DestroyTexture(texture); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace desktop
