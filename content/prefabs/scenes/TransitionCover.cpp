#include "content/prefabs/scenes/TransitionCover.h"

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/Image.h"
#include "shell/transitions/FadeMaterialResource.h"
#include "shell/transitions/OpeningUncover.h"
#include "shell/transitions/TransitionController.h"

namespace content {
namespace {

namespace managers = Quillmoss::CentrilizedManager;

// Over every canvas of the main scene (its screens, popups, reward icons and tutorial), under the splash.
constexpr int kOverTheScreens = 80;

}  // namespace

managers::TransitionController& BuildTransitionCover() {
    auto& canvas = MainCanvas("TransitionCanvas", kOverTheScreens);
    const auto material = managers::LoadFadeMaterial("TransitionCanvas");
    engine::Image& cover = FullScreenPicture(canvas, "Transition", engine::Color::white);
    cover.SetMaterial(material);
    // The cover blocks input by switching the event system off, never by catching touches.
    cover.SetRaycastTarget(false);

    auto& controller = canvas.AddComponent<managers::TransitionController>();
    controller.SetFadeMaterial(material);
    controller.textureToStartWith = engine::Resources::LoadTexture("FadeMaterial/TransitionTexture");
    canvas.AddComponent<managers::OpeningUncover>();
    return controller;
}

}  // namespace content
