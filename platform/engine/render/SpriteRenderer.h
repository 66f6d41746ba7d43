#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class Sprite;

// A sprite in the world at its object's place: one world unit per `PixelsPerUnit` of its pixels, its
// pivot at the object's position, tinted by a colour (and the property block's "_Color").
class SpriteRenderer final : public Renderer {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) noexcept { sprite_ = std::move(sprite); }
    [[nodiscard]] const Color& GetColor() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { color_ = color; }
    [[nodiscard]] bool FlipX() const noexcept { return flipX_; }
    void SetFlipX(bool flip) noexcept { flipX_ = flip; }
    [[nodiscard]] bool FlipY() const noexcept { return flipY_; }
    void SetFlipY(bool flip) noexcept { flipY_ = flip; }

    void BuildMesh(WorldMesh& mesh) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

// Sorts the renderers below its object as one: among other renderers they take this group's layer and
// order, and among themselves their own.
class SortingGroup final : public Behaviour {
public:
    [[nodiscard]] const std::string& SortingLayerName() const noexcept { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    [[nodiscard]] int SortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }

private:
    std::string sortingLayerName_{"Default"};
    int sortingOrder_ = 0;
};

// Limits the renderers that ask for it (their mask interaction) to the outline of its sprite. It is not
// drawn itself.
class SpriteMask final : public Behaviour {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) noexcept { sprite_ = std::move(sprite); }
    // The sprite's quad in world space.
    [[nodiscard]] std::vector<Vector3> WorldOutline() const;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
