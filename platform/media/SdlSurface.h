#pragma once

#include <SDL.h>
#include <memory>
#include <optional>

#include "platform/engine/media/Media.h"

namespace media {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface's pixels as the engine keeps them (rows from the top, RGBA bytes); none when SDL cannot
// convert it.
[[nodiscard]] std::optional<engine::PixelImage> ToPixelImage(SDL_Surface& surface);
// A surface holding a copy of the image's pixels.
[[nodiscard]] SurfacePtr FromPixelImage(const engine::PixelImage& image);

}  // namespace media
