/*
 * Decodes pictures from memory and encodes them as PNG in memory, with SDL surfaces as the step
 * between SDL_image and the engine's pixels. Failures come back as an empty result; only Decode
 * also fills in an error text.
 */
#include "platform/media/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/media/SdlSurface.h"

namespace media {

std::optional<engine::PixelImage> SdlImageCodec::Decode(std::span<const std::byte> bytes,
                                                        std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not the load succeeds.
    SurfacePtr loaded(stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr);
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    auto image = ToPixelImage(*loaded);
    if (!image) {
        error = SDL_GetError();
    }
    return image;
}

std::vector<std::byte> SdlImageCodec::EncodePng(const engine::PixelImage& image) {
    SurfacePtr surface = FromPixelImage(image);
    if (!surface) {
        return {};
    }
    // A memory stream cannot grow, so the PNG goes through a stream that appends to a buffer.
    std::vector<std::byte> png;
    SDL_RWops* sink = SDL_AllocRW();
    if (sink == nullptr) {
        return {};
    }
    // The callbacks have no captures, so they reach the buffer through this pointer; png must stay
    // alive until the sink is closed.
    sink->hidden.unknown.data1 = &png;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // The position is the end of the buffer, since bytes are only ever appended.
    sink->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::byte>*>(self->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<std::byte>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::byte*>(data);
        out.insert(out.end(), first, first + size * count);
        // SDL expects the number of items written, not bytes.
        return count;
    };
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 closes the sink after saving, which frees it through the close callback above.
    if (IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
        return {};
    }
    return png;
}

}  // namespace media
