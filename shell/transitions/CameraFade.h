#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/Camera.h"

namespace engine {
class Material;
}

// A camera effect: what its camera rendered is drawn again through the transition material, so the
// camera's picture is covered as far as the material's threshold says.
class CameraFade : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> fadeMaterial;

    // Covers in 3 s through the locator's transitions, then uncovers in 0.5 s.
    void Fade();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawThroughMaterial(const engine::Camera& camera, engine::DrawList& list) const;

    engine::Camera::HookId hook_ = 0;
};
