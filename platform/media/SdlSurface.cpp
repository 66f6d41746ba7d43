/*
 * Copies pixels between SDL surfaces and the engine's tightly packed RGBA images, in both
 * directions. Each result owns its own pixels, so the source may go away afterwards.
 */
#include "platform/media/SdlSurface.h"

#include <cstring>

namespace media {

std::optional<engine::PixelImage> ToPixelImage(SDL_Surface& surface) {
    // RGBA32 names the byte order R, G, B, A in memory on any endianness, which is the order the
    // engine's image uses.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        return std::nullopt;
    }
    engine::PixelImage image;
    image.width = converted->w;
    image.height = converted->h;
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    SDL_LockSurface(converted.get());
    for (int row = 0; row < image.height; ++row) {
        // Copied row by row because SDL may pad its rows: a width of 3 needs 12 bytes, while pitch
        // can be larger.
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(converted->pixels) +
                        static_cast<std::ptrdiff_t>(row) * converted->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

// Expects image.rgba to hold width * height * 4 bytes. Gives null when SDL cannot create the
// surface.
SurfacePtr FromPixelImage(const engine::PixelImage& image) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
    SDL_LockSurface(surface.get());
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
            image.rgba.data() + rowBytes * static_cast<std::size_t>(row), rowBytes);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace media
