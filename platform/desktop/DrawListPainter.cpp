/*
 * Turns the engine's draw lists into SDL geometry calls. Paint first drops textures whose engine
 * side has gone, clears the target to black, then draws the items in list order, fetching each
 * texture through the cache. It does not present, so the caller can read the pixels back first.
 * The engine's y axis points up and SDL's down, so positions, clips and texture coordinates are
 * flipped on the way.
 */
#include "platform/desktop/DrawListPainter.h"

#include <cmath>

#include "platform/engine/render/Texture2D.h"

namespace desktop {

SDL_Texture* DrawListPainter::TextureFor(const std::shared_ptr<const engine::Texture2D>& texture) {
    if (!texture) {
        return nullptr;
    }
    // The key is a bare address, which a new texture may reuse after the old one is freed. The
    // expired weak pointer reveals that case, and the entry is then rebuilt rather than trusted.
    Cached& cached = textures_[texture.get()];
    if (cached.texture && cached.version == texture->Version() && !cached.source.expired()) {
        return cached.texture.get();
    }
    if (!cached.texture || cached.source.expired()) {
        cached.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture->Width(), texture->Height()));
        if (!cached.texture) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture.get(), texture->GetFilterMode() == engine::FilterMode::Point
                                                          ? SDL_ScaleModeNearest
                                                          : SDL_ScaleModeLinear);
    }
    // Rows go in top first, each of width * 4 bytes, one byte per RGBA channel.
    SDL_UpdateTexture(cached.texture.get(), nullptr, texture->TopDownRgba().data(), texture->Width() * 4);
    cached.source = texture;
    cached.version = texture->Version();
    return cached.texture.get();
}

void DrawListPainter::DropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });
}

void DrawListPainter::Paint(const engine::DrawList& list) {
    DropUnused();
    const auto height = static_cast<float>(list.ScreenHeight());
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderClear(&renderer_);
    for (const engine::DrawItem& item : list.Items()) {
        const std::optional<engine::Rect>& clip = item.clip;
        if (clip) {
            if (clip->width <= 0.0f || clip->height <= 0.0f) {
                continue;
            }
            // SDL wants the top edge measured from above: on a 600 high screen a clip at y 100 and
            // 50 high ends at 150, so its top is 450.
            const SDL_Rect rect{
                static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height - clip->YMax())),
                static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
            SDL_RenderSetClipRect(&renderer_, &rect);
        } else {
            SDL_RenderSetClipRect(&renderer_, nullptr);
        }
        vertices_.clear();
        for (const engine::DrawVertex& vertex : item.vertices) {
            // The texture was uploaded top row first, so v 1, the top in the engine, becomes 0.
            vertices_.push_back({{vertex.position.x, height - vertex.position.y},
                                 {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                                 {vertex.uv.x, 1.0f - vertex.uv.y}});
        }
        indices_.assign(item.indices.begin(), item.indices.end());
        // With a null texture SDL fills the triangles with the vertex colours alone.
        SDL_RenderGeometry(&renderer_, TextureFor(item.texture), vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

}  // namespace desktop
