#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshData.h"

namespace engine {

class Camera;
class Texture2D;

// A renderer's triangles in world space.
using WorldMesh = MeshData<Vector3>;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Something a camera draws in the world: a sprite, a text, particles. Renderers draw by sorting layer,
// then order in layer (a SortingGroup above them sorts its subtree as one), then the farther first.
class Renderer : public Behaviour {
public:
    [[nodiscard]] const std::string& SortingLayerName() const noexcept { return sortingLayerName_; }
    // A name that is not a sorting layer logs a warning and draws on "Default".
    void SetSortingLayerName(std::string name);
    [[nodiscard]] int SortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const noexcept { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) noexcept {
        material_ = std::move(material);
        ownsMaterial_ = false;
    }
    // This renderer's own copy of its material, made on first use.
    [[nodiscard]] Material& GetMaterial();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    [[nodiscard]] const MaterialPropertyBlock& GetPropertyBlock() const noexcept { return propertyBlock_; }
    [[nodiscard]] SpriteMaskInteraction MaskInteraction() const noexcept { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) noexcept { maskInteraction_ = interaction; }

    virtual void BuildMesh(WorldMesh& mesh) const = 0;
    // One mesh a texture; a renderer of one picture builds one.
    virtual void BuildMeshes(std::vector<WorldMesh>& meshes) const { BuildMesh(meshes.emplace_back()); }

    // The enabled renderers of the run, in the order they were enabled.
    [[nodiscard]] static std::vector<Renderer*> Enabled();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sortingLayerName_{"Default"};
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    MaterialPropertyBlock propertyBlock_;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace engine
