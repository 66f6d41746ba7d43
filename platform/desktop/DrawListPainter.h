#pragma once

#include <SDL.h>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/SdlHandles.h"
#include "platform/engine/render/DrawList.h"

namespace desktop {

// Draws an engine draw list on an SDL renderer: each item as one geometry call over its texture, inside
// its clip rectangle. Textures are uploaded once and again only when their version changes; those whose
// engine texture is gone are dropped. Picture masks clip by their outline's bounds.
class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer& renderer) : renderer_(renderer) {}
    void Paint(const engine::DrawList& list);
    [[nodiscard]] std::size_t CachedTextures() const noexcept { return textures_.size(); }

private:
    struct Cached {
        std::weak_ptr<const engine::Texture2D> source;
        std::uint64_t version = 0;
        TexturePtr texture;
    };

    SDL_Texture* TextureFor(const std::shared_ptr<const engine::Texture2D>& texture);
    void DropUnused();

    SDL_Renderer& renderer_;
    std::map<const engine::Texture2D*, Cached> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace desktop
