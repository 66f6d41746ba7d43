/*
 * Draws a rectangle with the fade material over the camera's picture after each render. The hook
 * lives from OnEnable to OnDisable, while Fade separately asks the locator's transitions to cover
 * and uncover.
 */
#include "shell/transitions/CameraFade.h"

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialLook.h"
#include "shell/locator/Zeni.h"
#include "shell/transitions/FadeMaterialResource.h"
#include "shell/transitions/TransitionController.h"

namespace {

constexpr float kCoverSeconds = 3.0f;
constexpr float kUncoverSeconds = 0.5f;

}  // namespace

void CameraFade::Awake() {
    // A material that is already set is kept; the shared one is loaded only as a fallback.
    if (!fadeMaterial) {
        fadeMaterial = Quillmoss::CentrilizedManager::LoadFadeMaterial("CameraFade");
    }
}

void CameraFade::OnEnable() {
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>()) {
        // The hook captures this object, so OnDisable has to remove it before the object goes
        // away.
        hook_ = camera->AddPostRenderHook([this](const engine::Camera& rendered, engine::DrawList& list) {
            DrawThroughMaterial(rendered, list);
        });
    }
}

void CameraFade::OnDisable() {
    if (auto* camera = GetGameObject().GetComponent<engine::Camera>(); camera != nullptr && hook_ != 0) {
        camera->RemovePostRenderHook(hook_);
    }
    // Zero marks that no hook is held, so a second disable removes nothing.
    hook_ = 0;
}

void CameraFade::DrawThroughMaterial(const engine::Camera& camera, engine::DrawList& list) const {
    if (!fadeMaterial) {
        return;
    }
    engine::DrawItem& cover = list.AddRect(camera.PixelRect(), engine::Color32{255, 255, 255, 255}, Name());
    engine::ApplyMaterialLook(*fadeMaterial, cover);
}

void CameraFade::Fade() {
    if (auto* transitions = Zeni::Transitions()) {
        transitions->FadeIn(kCoverSeconds, [] {
            // Looked up again because this runs after the 3 s cover, when the earlier pointer may
            // no longer be valid.
            if (auto* again = Zeni::Transitions()) {
                again->FadeOut(kUncoverSeconds);
            }
        });
    }
}
