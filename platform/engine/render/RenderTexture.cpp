/*
 * Keeps a camera's picture in memory as opaque black RGBA of a fixed size until one of the same
 * size replaces it, and remembers which render texture is active in this run.
 */
#include "platform/engine/render/RenderTexture.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Ref.h"

namespace engine {
namespace {

struct ActiveRenderTexture {
    // A Ref rather than a bare pointer, so that Active gives null once the texture has been
    // destroyed.
    Ref<RenderTexture> texture;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : Object(std::move(name)), depth_(depth) {
    picture_.width = std::max(width, 1);
    picture_.height = std::max(height, 1);
    // Widened before multiplying, so large sizes do not overflow int. A 2 by 2 texture takes 16
    // bytes, with alpha at 3, 7, 11 and 15.
    picture_.rgba.assign(
        static_cast<std::size_t>(picture_.width) * static_cast<std::size_t>(picture_.height) * 4, 0);
    for (std::size_t alpha = 3; alpha < picture_.rgba.size(); alpha += 4) {
        picture_.rgba[alpha] = 255;
    }
}

void RenderTexture::SetPicture(PixelImage picture) {
    if (picture.width == picture_.width && picture.height == picture_.height &&
        picture.rgba.size() == picture_.rgba.size()) {
        picture_ = std::move(picture);
    }
}

RenderTexture* RenderTexture::Active() {
    const auto* active = FindPerRun<ActiveRenderTexture>();
    return active != nullptr ? active->texture.Get() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    PerRun<ActiveRenderTexture>().texture = texture;
}

}  // namespace engine
