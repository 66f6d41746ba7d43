#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Texture2D;

// One corner of a drawn triangle: a screen position (pixels from the lower left), texture coordinates
// (0..1 from the texture's lower left) and the colour the texture is multiplied by.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

// What a picture mask lets through: its screen outline, and the picture whose alpha shapes it.
struct MaskShape {
    std::vector<Vector2> outline;  // screen points of the mask's quad
    std::shared_ptr<const Texture2D> texture;
};

// One textured (or plain, without a texture) triangle list. `clip` is the screen rectangle the rectangle
// masks around it leave; `masks` are the picture masks it is drawn inside.
struct DrawItem {
    std::string source;  // the drawing object's name, for tests and diagnostics
    std::int32_t sourceId = 0;
    std::shared_ptr<const Texture2D> texture;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;  // three a triangle
    std::optional<Rect> clip;
    std::vector<MaskShape> masks;
};

// The frame as it is to be drawn, built by the engine in every frame's render step: each camera by depth
// (its clear, then its world renderers in sorting order, then its post-render additions), then the
// overlay canvases by sort order, each in hierarchy order. The front end draws it as it stands.
class DrawList {
public:
    void Clear(int screenWidth, int screenHeight);
    [[nodiscard]] int ScreenWidth() const noexcept { return width_; }
    [[nodiscard]] int ScreenHeight() const noexcept { return height_; }

    [[nodiscard]] const std::vector<DrawItem>& Items() const noexcept { return items_; }
    DrawItem& Add(DrawItem item);
    // A plain rectangle (a camera's clear, a full-screen cover), its texture coordinates 0..1 over it.
    DrawItem& AddRect(const Rect& rect, const Color32& color, std::string source);
    // The first item its source made; null when none.
    [[nodiscard]] const DrawItem* Find(std::string_view source) const;
    [[nodiscard]] std::vector<const DrawItem*> FindAll(std::string_view source) const;
    [[nodiscard]] std::ptrdiff_t IndexOf(std::string_view source) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DrawItem> items_;
};

}  // namespace engine
